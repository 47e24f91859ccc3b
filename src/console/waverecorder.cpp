#include "waverecorder.h"

#include "files/fileaccess.h"
#include "recordingname.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

namespace {

WaveRecorder::InputFactory& inputFactory()
{
    static WaveRecorder::InputFactory factory;
    return factory;
}

WaveFormat waveFormatOf(const QAudioFormat& f)
{
    WaveFormat w;
    w.sampleRate = f.sampleRate();
    w.channels = f.channelCount();
    switch (f.sampleFormat()) {
    case QAudioFormat::UInt8: w.bitsPerSample = 8; break;
    case QAudioFormat::Int16: w.bitsPerSample = 16; break;
    case QAudioFormat::Int32: w.bitsPerSample = 32; break;
    case QAudioFormat::Float: w.bitsPerSample = 32; w.floatingPoint = true; break;
    default: break;
    }
    return w;
}

// The PC's default audio input at its own preferred format.
class DeviceAudioInput : public AudioInput {
public:
    DeviceAudioInput(const QAudioDevice& device, const QAudioFormat& format) : device_(device), format_(format) {}

    WaveFormat format() const override { return waveFormatOf(format_); }

    QIODevice* start() override
    {
        source_ = std::make_unique<QAudioSource>(device_, format_);
        // Samples are taken between the ticks' exchanges, which do not yield
        // while they wait for the scanner: room for two seconds of sound.
        source_->setBufferSize(format_.bytesForDuration(2000000));
        QIODevice* samples = source_->start();
        return samples && source_->error() == QAudio::NoError ? samples : nullptr;
    }

    void stop() override
    {
        if (source_)
            source_->stop();
    }

    QString errorText() const override
    {
        if (!source_)
            return QString();
        switch (source_->error()) {
        case QAudio::OpenError:
            return QStringLiteral("The audio input device \"%1\" could not be opened.").arg(device_.description());
        case QAudio::IOError:
            return QStringLiteral("The audio input device \"%1\" stopped delivering sound.").arg(device_.description());
        case QAudio::FatalError:
            return QStringLiteral("The audio input device \"%1\" failed.").arg(device_.description());
        default:
            return QString();   // an overrun only loses samples
        }
    }

private:
    QAudioDevice device_;
    QAudioFormat format_;
    std::unique_ptr<QAudioSource> source_;
};

std::unique_ptr<AudioInput> defaultInput()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format = device.preferredFormat();
    if (!waveFormatOf(format).isValid())
        format.setSampleFormat(QAudioFormat::Int16);
    return std::make_unique<DeviceAudioInput>(device, format);
}

} // namespace

WaveRecorder::WaveRecorder() = default;

WaveRecorder::~WaveRecorder()
{
    Close();
}

void WaveRecorder::SetInputFactory(InputFactory factory)
{
    inputFactory() = std::move(factory);
}

void WaveRecorder::fail(const QString& why)
{
    // The first failure is the one worth telling; later ones follow from it.
    if (error_.isEmpty())
        error_ = why;
}

void WaveRecorder::Open()
{
    Close();
    error_.clear();
    dataBytes_ = 0;
    partial_.clear();
    started_ = false;

    input_ = inputFactory() ? inputFactory()() : defaultInput();
    if (!input_) {
        fail(QStringLiteral("There is no audio input device to record from."));
        return;
    }
    format_ = input_->format();
    if (!format_.isValid()) {
        fail(QStringLiteral("The audio input delivers sound in a form a wave file cannot hold."));
        input_.reset();
        return;
    }
    // The samples go to a file beside the recording's name, which takes that
    // name only once it is saved whole (or, when the name cannot be written,
    // a plain one); a recording that fails or is never saved leaves no
    // unfinished wave file behind.
    const QDir folder = QFileInfo(FileName).absoluteDir();
    startedAt_ = QDateTime::currentDateTime();
    FileAccess::Failure failure{FileAccess::Failure::Missing, QStringLiteral("File not found")};
    for (int copy = 1; !FileName.isEmpty() && copy <= 100; ++copy) {
        file_ = FileAccess::CreateNew(
            folder.filePath(AudioRecording::FileName(AudioRecording::kKeptName, startedAt_, copy) + QStringLiteral(".part")),
            &failure);
        if (file_ || failure.why != FileAccess::Failure::Exists)
            break;
    }
    QString why = failure.text;
    if (!file_ || !FileAccess::WriteAll(*file_, WaveHeader(format_, 0), &why)) {
        fail(QStringLiteral("The recording file \"%1\" cannot be written: %2").arg(QDir::toNativeSeparators(FileName), why));
        discard();
        input_.reset();
    }
}

void WaveRecorder::discard()
{
    if (file_) {
        const QString path = file_->fileName();
        file_->close();
        QFile::remove(path);
        file_.reset();
    }
}

void WaveRecorder::Record()
{
    if (!input_ || !file_) {
        fail(QStringLiteral("The recording cannot start: the audio input is not open."));
        return;
    }
    if (recording_)
        return;
    samples_ = input_->start();
    if (!samples_) {
        const QString why = input_->errorText();
        fail(why.isEmpty() ? QStringLiteral("The audio input could not be started.") : why);
        return;
    }
    recording_ = true;
    started_ = true;
    arrival_ = connect(samples_, &QIODevice::readyRead, this, &WaveRecorder::take);
    take();
}

void WaveRecorder::take()
{
    if (!samples_ || !file_)
        return;
    partial_ += samples_->readAll();
    const int frame = format_.bytesPerFrame();
    qsizetype whole = partial_.size() - partial_.size() % frame;
    // A file holds at most what its 32-bit sizes can describe; the rest is dropped.
    const quint64 room = kWaveDataLimit - (kWaveDataLimit % frame) - dataBytes_;
    whole = static_cast<qsizetype>(qMin<quint64>(static_cast<quint64>(whole), room));
    if (whole <= 0) {
        if (partial_.size() >= frame)
            partial_.clear();
        return;
    }
    QString why;
    if (!FileAccess::WriteAll(*file_, QByteArrayView(partial_.constData(), whole), &why))
        fail(QStringLiteral("The recording file \"%1\" cannot be written: %2").arg(QDir::toNativeSeparators(file_->fileName()), why));
    else
        dataBytes_ += static_cast<quint64>(whole);
    partial_.remove(0, whole);
}

void WaveRecorder::Stop()
{
    if (!recording_)
        return;
    take();
    disconnect(arrival_);
    input_->stop();
    const QString why = input_->errorText();
    if (!why.isEmpty())
        fail(why);
    samples_ = nullptr;
    recording_ = false;
}

void WaveRecorder::Save()
{
    // A recording that never started leaves no file.
    if (!file_ || !started_) {
        fail(QStringLiteral("There is no recording to save."));
        return;
    }
    Stop();
    // The samples are on disk already; whatever fails here, they stay.
    const QString part = file_->fileName();
    QString why;
    bool written = !(dataBytes_ & 1u) || FileAccess::WriteAll(*file_, QByteArrayView("\0", 1), &why);
    written = file_->seek(0) && FileAccess::WriteAll(*file_, WaveHeader(format_, static_cast<quint32>(dataBytes_)), &why)
        && written;
    file_->close();
    file_.reset();
    if (!written)
        fail(QStringLiteral("The recording could not be saved as \"%1\": %2").arg(QDir::toNativeSeparators(FileName), why));
    // Its own name, never replacing another recording; when that cannot be
    // written, a plain name beside it; failing that, the name it was recorded under.
    if (FileAccess::RenameNew(part, FileName, &why))
        return;
    QString kept = AudioRecording::PathIn(QFileInfo(part).absolutePath(), AudioRecording::kKeptName, startedAt_);
    if (!FileAccess::RenameNew(part, kept, nullptr))
        kept = part;
    // Where the reception went is told whatever else went wrong.
    const QString keptText = QStringLiteral("The recording could not be saved as \"%1\": %2. It was kept as \"%3\".")
                                 .arg(QDir::toNativeSeparators(FileName), why, QDir::toNativeSeparators(kept));
    error_ = error_.isEmpty() ? keptText : error_ + QLatin1Char(' ') + keptText;
}

void WaveRecorder::Close()
{
    Stop();
    discard();
    input_.reset();
}
