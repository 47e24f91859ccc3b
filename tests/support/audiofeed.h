// Recording without a sound card: the recorders take their samples from a
// buffer the test fills, for as long as an AudioFeed lives.
#pragma once

#include "console/waverecorder.h"

#include <QBuffer>

namespace testing {

class FedAudioInput : public AudioInput {
public:
    FedAudioInput(const QByteArray& samples, const WaveFormat& format, QString startError, QString stopError)
        : samples_(samples), format_(format), startError_(std::move(startError)), stopError_(std::move(stopError)) {}

    WaveFormat format() const override { return format_; }
    QIODevice* start() override
    {
        if (!startError_.isEmpty())
            return nullptr;
        buffer_.setData(samples_);
        buffer_.open(QIODevice::ReadOnly);
        started_ = true;
        return &buffer_;
    }
    void stop() override
    {
        buffer_.close();
        stopped_ = true;
    }
    QString errorText() const override
    {
        if (!started_)
            return startError_;
        return stopped_ ? stopError_ : QString();
    }

private:
    QByteArray samples_;
    WaveFormat format_;
    QString startError_;
    QString stopError_;
    QBuffer buffer_;
    bool started_ = false;
    bool stopped_ = false;
};

// While it lives, every recording's input delivers `samples` (16-bit mono
// at 8000 frames a second unless told otherwise); with `noDevice` there is
// no input at all.
class AudioFeed {
public:
    explicit AudioFeed(QByteArray samples = QByteArray(1600, '\x10'), bool noDevice = false)
    {
        WaveRecorder::SetInputFactory([this, samples, noDevice]() -> std::unique_ptr<AudioInput> {
            ++opened;
            if (noDevice)
                return nullptr;
            return std::make_unique<FedAudioInput>(samples, format, startError, stopError);
        });
    }
    ~AudioFeed() { WaveRecorder::SetInputFactory(nullptr); }

    WaveFormat format {8000, 1, 16, false};
    QString startError;   // non-empty: the input refuses to start with this text
    QString stopError;    // non-empty: the input reports this failure when stopped
    int opened = 0;
};

} // namespace testing
