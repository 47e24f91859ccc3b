// The wave recorder of both consoles: records the PC's audio input into a
// wave file. Its commands complete before they return, in the order the
// recording step issues them: Open and Record start a recording, Stop, Save
// and Close end it; ErrorMessage() is empty while all went well and
// otherwise tells, in words, the first thing that failed since Open.
#pragma once

#include "wavefile.h"

#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QFile;
class QIODevice;

// Where a recording's samples come from: the default audio input of the PC,
// or, in tests, any device fed with samples.
class AudioInput {
public:
    virtual ~AudioInput() = default;
    virtual WaveFormat format() const = 0;
    // Starts delivering samples and gives the device to read them from; null
    // when the input cannot start (errorText() says why).
    virtual QIODevice* start() = 0;
    virtual void stop() = 0;
    // Empty while the input works.
    virtual QString errorText() const = 0;
};

class WaveRecorder : public QObject {
public:
    WaveRecorder();
    ~WaveRecorder() override;

    // The file the next Open records into.
    QString FileName;

    void Open();     // takes the input and creates the file
    void Record();   // starts taking samples
    void Stop();     // stops taking samples; the file keeps what came
    // Completes the file under its name. A name that cannot be written (too
    // long for the file system, taken meanwhile) keeps the recording under a
    // plain name beside it, "Recording-<date time>.wav", and the error text
    // says which: no reception is lost for its name.
    void Save();
    void Close();    // releases the input; a recording never saved is discarded
    QString ErrorMessage() const { return error_; }

    bool isRecording() const { return recording_; }

    // Makes the input of each Open; an empty factory restores the default
    // audio input. A factory may return null: there is no input device.
    using InputFactory = std::function<std::unique_ptr<AudioInput>()>;
    static void SetInputFactory(InputFactory factory);

private:
    void fail(const QString& why);
    void take();      // moves the samples that came into the file
    void discard();   // removes a file never saved

    std::unique_ptr<AudioInput> input_;
    QIODevice* samples_ = nullptr;
    QMetaObject::Connection arrival_;
    std::unique_ptr<QFile> file_;   // the samples, under a name of their own until saved
    QDateTime startedAt_;
    WaveFormat format_;
    quint64 dataBytes_ = 0;
    QByteArray partial_;   // the start of a frame not yet complete
    bool recording_ = false;
    bool started_ = false;   // Record succeeded since Open
    QString error_;
};
