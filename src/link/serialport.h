// The serial port as the program drives it: a port number, line settings,
// open/close, the count of waiting input, output and input. Every refused
// operation leaves the state as it was and returns false with a description
// in lastError(); most callers pass over it.
#pragma once

#include <QObject>
#include <QSerialPort>
#include <QString>
#include <chrono>

class MSComm : public QObject {
    Q_OBJECT
public:
    explicit MSComm(QObject* parent = nullptr);
    ~MSComm() override;

    int CommPort() const { return port_; }
    bool setCommPort(int n);                 // refused while open or out of 1..16

    QString Settings() const { return settings_; }
    bool setSettings(const QString& s);      // "9600,n,8,1"; applied at once when open

    // Open from a successful open until the program closes it, also after
    // the device went away (see LineDown).
    bool PortOpen() const { return open_; }
    bool setPortOpen(bool open);

    int InBufferCount();                     // characters waiting
    bool setInBufferCount(int n);            // only 0: discard waiting input
    bool Output(const QString& text);        // sent one byte per character (Latin-1)
    // One waiting character, or "": a read never takes more than the reply
    // it belongs to, so a line behind it stays for the next read.
    QString Input();
    // The waiting characters up to and including the first carriage return,
    // at most `max` of them: what that many Input() calls would return together.
    QString InputLine(qsizetype max);

    // Sleeps for that long without watching the line; what arrived meanwhile
    // is there for the next read.
    void pause(std::chrono::nanoseconds time);
    // Sleeps until input may be waiting or the time is up; never spins. On a
    // line that went away it returns at once: the caller looks at LineDown().
    // With no time left it only looks, so that the next read takes what came
    // while the program was busy elsewhere.
    void waitForInput(std::chrono::nanoseconds maxWait);

    // The device went away while open (end of file, a hang-up or an error on
    // it): nothing more can come. The device itself is already let go, so
    // nothing watches it any more; the port counts as open until the program
    // closes it, and reopening finds the device anew by its name.
    bool LineDown() const { return lineDown_; }

    // Wire time of one character at the present line settings.
    std::chrono::nanoseconds characterTime() const;

    QString lastError() const { return error_; }
    // Why the last refused open was refused, in the system's words, and
    // whether for want of permission on the device.
    QString openFailure() const { return openFailure_; }
    bool permissionDenied() const { return permissionDenied_; }
    // The device the last open asked for, as named (KELMORA_COMn etc.).
    QString deviceName() const { return device_; }

    // COM n's device: KELMORA_COMn, else the setting "Ports"/"COMn",
    // else the system's default name.
    static QString deviceFor(int n);

private:
    bool fail(const QString& why);
    bool applySettings();
    void ingest();
    // Reads what the device holds into the buffer: up to a short read, or
    // with `toTheEnd` until a read finds nothing. False when a read failed
    // (the device went away).
    bool readDevice(bool toTheEnd);
    qsizetype waiting() const { return inbuf_.size() - inpos_; }
    void discardInput();
    void lineGoneAway();
    void checkLine();

    QSerialPort serial_;
    int port_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,1");
    qint32 baud_ = 9600;
    int bitsPerCharacter_ = 10;
    QSerialPort::Parity parity_ = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits_ = QSerialPort::Data8;
    QSerialPort::StopBits stopBits_ = QSerialPort::OneStop;
    // Taken in from the line: read from inpos_ on, so taking characters off
    // the front never moves the rest.
    QByteArray inbuf_;
    qsizetype inpos_ = 0;
    bool drained_ = false;   // the last read from the line found it empty
    bool open_ = false;
    bool lineDown_ = false;
    bool checkQueued_ = false;
    bool permissionDenied_ = false;
    QString openFailure_;
    QString device_;
    QString error_;
};
