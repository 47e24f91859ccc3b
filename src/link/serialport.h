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

    bool PortOpen() const { return serial_.isOpen(); }
    bool setPortOpen(bool open);

    int InBufferCount();                     // characters waiting
    bool setInBufferCount(int n);            // only 0: discard waiting input
    bool Output(const QString& text);        // sent one byte per character (Latin-1)
    // One waiting character, or "": a read never takes more than the reply
    // it belongs to, so a line behind it stays for the next read.
    QString Input();

    // Sleeps until input may be waiting or the time is up; never spins,
    // also not on a line that has hung up.
    void waitForInput(std::chrono::nanoseconds maxWait);

    QString lastError() const { return error_; }
    QString deviceName() const { return serial_.portName(); }

    // COM n's device: KELMORA_COMn, else the setting "Ports"/"COMn",
    // else the system's default name.
    static QString deviceFor(int n);

private:
    bool fail(const QString& why);
    bool applySettings();
    void ingest();

    QSerialPort serial_;
    int port_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,1");
    qint32 baud_ = 9600;
    QSerialPort::Parity parity_ = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits_ = QSerialPort::Data8;
    QSerialPort::StopBits stopBits_ = QSerialPort::OneStop;
    QByteArray inbuf_;       // taken in from the line, not yet read
    bool drained_ = false;   // the last read from the line found it empty
    bool lineDown_ = false;
    QString error_;
};
