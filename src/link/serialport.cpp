#include "serialport.h"

#include "storedsettings.h"

#include <QThread>
#include <algorithm>
#include <climits>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <time.h>
#include <unistd.h>
#endif

MSComm::MSComm(QObject* parent) : QObject(parent)
{
    // A failed read while window events run may be a device that went away;
    // it is looked at once the event loop is back, never under the library's
    // own notification.
    connect(&serial_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::ReadError && e != QSerialPort::ResourceError)
            return;
        if (checkQueued_)
            return;
        checkQueued_ = true;
        QMetaObject::invokeMethod(this, &MSComm::checkLine, Qt::QueuedConnection);
    });
}

MSComm::~MSComm()
{
    if (serial_.isOpen())
        serial_.close();
}

bool MSComm::fail(const QString& why)
{
    error_ = why;
    return false;
}

QString MSComm::deviceFor(int n)
{
    const QByteArray env = qgetenv(QStringLiteral("KELMORA_COM%1").arg(n).toLatin1().constData());
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    const QString stored = StoredSettings::PortDevice(n);
    if (!stored.isEmpty())
        return stored;
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(n);
#else
    return QStringLiteral("/dev/ttyS%1").arg(n - 1);
#endif
}

bool MSComm::setCommPort(int n)
{
    if (serial_.isOpen())
        return fail(QStringLiteral("Port already open"));
    if (n < 1 || n > 16)
        return fail(QStringLiteral("Invalid port number"));
    port_ = n;
    return true;
}

bool MSComm::setSettings(const QString& s)
{
    const QStringList parts = s.split(QLatin1Char(','));
    if (parts.size() != 4)
        return fail(QStringLiteral("Invalid setting"));
    bool ok = false;
    const int baud = parts[0].trimmed().toInt(&ok);
    if (!ok || baud <= 0)
        return fail(QStringLiteral("Invalid setting"));

    QSerialPort::Parity parity;
    const QString p = parts[1].trimmed().toLower();
    if (p == QLatin1String("n")) parity = QSerialPort::NoParity;
    else if (p == QLatin1String("e")) parity = QSerialPort::EvenParity;
    else if (p == QLatin1String("o")) parity = QSerialPort::OddParity;
    else if (p == QLatin1String("m")) parity = QSerialPort::MarkParity;
    else if (p == QLatin1String("s")) parity = QSerialPort::SpaceParity;
    else return fail(QStringLiteral("Invalid setting"));

    const int bits = parts[2].trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8)
        return fail(QStringLiteral("Invalid setting"));

    QSerialPort::StopBits stop;
    const QString sb = parts[3].trimmed();
    if (sb == QLatin1String("1")) stop = QSerialPort::OneStop;
    else if (sb == QLatin1String("1.5")) stop = QSerialPort::OneAndHalfStop;
    else if (sb == QLatin1String("2")) stop = QSerialPort::TwoStop;
    else return fail(QStringLiteral("Invalid setting"));

    settings_ = s;
    baud_ = baud;
    bitsPerCharacter_ = 1 + bits + (parity == QSerialPort::NoParity ? 0 : 1) + (stop == QSerialPort::OneStop ? 1 : 2);
    parity_ = parity;
    dataBits_ = static_cast<QSerialPort::DataBits>(bits);
    stopBits_ = stop;
    if (serial_.isOpen())
        applySettings();
    return true;
}

bool MSComm::applySettings()
{
    const bool ok = serial_.setBaudRate(baud_) && serial_.setParity(parity_)
        && serial_.setDataBits(dataBits_) && serial_.setStopBits(stopBits_)
        && serial_.setFlowControl(QSerialPort::NoFlowControl);
    if (!ok)
        return fail(serial_.errorString());
    return true;
}


std::chrono::nanoseconds MSComm::characterTime() const
{
    return std::chrono::nanoseconds(1000000000LL * bitsPerCharacter_ / qMax(baud_, 1));
}

bool MSComm::setPortOpen(bool open)
{
    if (!open) {
        if (serial_.isOpen())
            serial_.close();
        open_ = false;
        lineDown_ = false;
        discardInput();
        return true;
    }
    if (open_)
        return fail(QStringLiteral("Port already open"));
    device_ = deviceFor(port_);
    serial_.setPortName(device_);
    permissionDenied_ = false;
    openFailure_.clear();
    if (!serial_.open(QIODevice::ReadWrite)) {
        permissionDenied_ = serial_.error() == QSerialPort::PermissionError;
        openFailure_ = serial_.errorString();
        serial_.clearError();
        return fail(QStringLiteral("%1: %2").arg(device_, openFailure_));
    }
    open_ = true;
    lineDown_ = false;
    discardInput();
    // A line that cannot take the rate still opens, as the component does.
    applySettings();
    serial_.clearError();
    return true;
}

void MSComm::discardInput()
{
    inbuf_.clear();
    inpos_ = 0;
    drained_ = false;
}

// The device is gone: what it still held is kept for reading, then it is let
// go, so that no notifier of the serial library fires on it any more.
void MSComm::lineGoneAway()
{
    if (lineDown_)
        return;
    lineDown_ = true;
    if (!serial_.isOpen())
        return;
    if (serial_.bytesAvailable() > 0)
        inbuf_ += serial_.readAll();
#ifdef Q_OS_UNIX
    readDevice(true);
#endif
    serial_.close();
    serial_.clearError();
}

// The serial library reports a read that found nothing or failed. On a line
// that hung up it would report it on every turn of the event loop; looked at
// once the loop is back, a hang-up lets the device go.
void MSComm::checkLine()
{
    checkQueued_ = false;
    if (!open_ || lineDown_ || !serial_.isOpen())
        return;
#ifdef Q_OS_UNIX
    pollfd pfd{static_cast<int>(serial_.handle()), POLLIN, 0};
    if (::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL)))
        lineGoneAway();
#else
    if (serial_.error() == QSerialPort::ResourceError)
        lineGoneAway();
#endif
    if (serial_.isOpen())
        serial_.clearError();
}

void MSComm::ingest()
{
    if (!serial_.isOpen() || lineDown_)
        return;
    // Room at the front once most of the buffer has been read.
    if (inpos_ > 4096 && inpos_ * 2 > inbuf_.size()) {
        inbuf_.remove(0, inpos_);
        inpos_ = 0;
    }
    // What the component took in while window events ran.
    if (serial_.bytesAvailable() > 0)
        inbuf_ += serial_.readAll();
#ifdef Q_OS_UNIX
    // Then straight from the line: one read when input may be waiting. After
    // a short read the line is drained until the wait says otherwise, which
    // saves a read that would find nothing.
    if (drained_)
        return;
    drained_ = true;
    if (!readDevice(false))
        lineGoneAway();
#else
    serial_.waitForReadyRead(0);
    if (serial_.error() == QSerialPort::ResourceError) {
        lineGoneAway();
        return;
    }
    serial_.clearError();
    inbuf_ += serial_.readAll();
#endif
}

#ifdef Q_OS_UNIX
bool MSComm::readDevice(bool toTheEnd)
{
    const int fd = static_cast<int>(serial_.handle());
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0) {
            inbuf_.append(chunk, n);
            if (!toTheEnd && n < static_cast<ssize_t>(sizeof chunk))
                return true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Nothing waiting reads as 0 (raw line) or EAGAIN (non-blocking);
        // any other failure means the device went away.
        return n == 0 || errno == EAGAIN || errno == EWOULDBLOCK;
    }
}
#endif

int MSComm::InBufferCount()
{
    if (!open_) {
        fail(QStringLiteral("Operation valid only when the port is open"));
        return 0;
    }
    ingest();
    return static_cast<int>(qMin<qsizetype>(waiting(), INT_MAX));
}

bool MSComm::setInBufferCount(int n)
{
    if (!open_)
        return fail(QStringLiteral("Operation valid only when the port is open"));
    if (n != 0)
        return fail(QStringLiteral("Invalid property value"));
    if (serial_.isOpen()) {
        serial_.clear(QSerialPort::Input);
        // Whatever the component had already taken in goes too.
        if (serial_.bytesAvailable() > 0)
            serial_.readAll();
    }
    discardInput();
    return true;
}

bool MSComm::Output(const QString& text)
{
    if (!open_)
        return fail(QStringLiteral("Operation valid only when the port is open"));
    if (lineDown_)
        return fail(QStringLiteral("The device is no longer there"));
    const QByteArray bytes = text.toLatin1();
#ifdef Q_OS_UNIX
    // Straight to the line, so the command is out before the wait for its
    // reply begins; the component's own write buffer would need the event loop.
    const int fd = static_cast<int>(serial_.handle());
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd pfd{fd, POLLOUT, 0};
            if (::poll(&pfd, 1, 2000) <= 0)
                return fail(QStringLiteral("Write timeout"));
            if (pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) {
                lineGoneAway();
                return fail(QStringLiteral("The device is no longer there"));
            }
        } else {
            const QString why = QString::fromLocal8Bit(strerror(errno));
            if (errno == EIO || errno == ENXIO || errno == ENODEV || errno == EPIPE || errno == EBADF)
                lineGoneAway();
            return fail(why);
        }
    }
#else
    if (serial_.write(bytes) != bytes.size())
        return fail(serial_.errorString());
    while (serial_.bytesToWrite() > 0) {
        if (!serial_.waitForBytesWritten(2000)) {
            if (serial_.error() == QSerialPort::ResourceError)
                lineGoneAway();
            serial_.clearError();
            return fail(QStringLiteral("Write timeout"));
        }
    }
#endif
    return true;
}

QString MSComm::Input()
{
    if (!open_) {
        fail(QStringLiteral("Operation valid only when the port is open"));
        return QString();
    }
    if (waiting() == 0)
        ingest();
    if (waiting() == 0)
        return QString();
    return QString(QChar::fromLatin1(inbuf_.at(inpos_++)));
}

QString MSComm::InputLine(qsizetype max)
{
    if (!open_) {
        fail(QStringLiteral("Operation valid only when the port is open"));
        return QString();
    }
    if (waiting() == 0)
        ingest();
    const qsizetype span = qMin(waiting(), max);
    if (span <= 0)
        return QString();
    const char* from = inbuf_.constData() + inpos_;
    const void* cr = std::memchr(from, '\r', static_cast<size_t>(span));
    const qsizetype n = cr ? static_cast<const char*>(cr) - from + 1 : span;
    inpos_ += n;
    return QString::fromLatin1(from, n);
}

void MSComm::waitForInput(std::chrono::nanoseconds maxWait)
{
    // Waits for the line itself: what is already taken in is the caller's to count.
    if (lineDown_)
        return;
    maxWait = std::max(maxWait, std::chrono::nanoseconds::zero());
#ifdef Q_OS_UNIX
    if (!serial_.isOpen()) {
        timespec ts{static_cast<time_t>(maxWait.count() / 1000000000),
                    static_cast<long>(maxWait.count() % 1000000000)};
        while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {}
        return;
    }
    pollfd pfd{static_cast<int>(serial_.handle()), POLLIN, 0};
    timespec ts{static_cast<time_t>(maxWait.count() / 1000000000),
                static_cast<long>(maxWait.count() % 1000000000)};
    const int r = ppoll(&pfd, 1, &ts, nullptr);
    if (r <= 0)
        return;
    drained_ = false;
    if (pfd.revents & (POLLHUP | POLLERR | POLLNVAL))
        lineGoneAway();
#else
    if (!serial_.isOpen()) {
        QThread::usleep(static_cast<unsigned long>(maxWait.count() / 1000));
        return;
    }
    serial_.waitForReadyRead(maxWait.count() == 0 ? 0 : static_cast<int>(qMax<qint64>(1, maxWait.count() / 1000000)));
    if (serial_.error() == QSerialPort::ResourceError)
        lineGoneAway();
    serial_.clearError();
#endif
}

void MSComm::pause(std::chrono::nanoseconds time)
{
    if (time.count() > 0) {
#ifdef Q_OS_UNIX
        timespec ts{static_cast<time_t>(time.count() / 1000000000), static_cast<long>(time.count() % 1000000000)};
        while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {}
#else
        QThread::usleep(static_cast<unsigned long>(time.count() / 1000));
#endif
    }
    drained_ = false;
}
