#include "frmabout.h"

#include "dialoghost.h"
#include "module1.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

template <typename W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The product picture: a scanner with its display, keys and antenna.
QPixmap productPicture()
{
    QPixmap pm(72, 96);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 22), 2));
    p.drawLine(QPointF(52, 4), QPointF(52, 26));   // antenna
    p.setBrush(QColor(58, 60, 66));
    p.drawRoundedRect(QRectF(12, 24, 50, 68), 6, 6);
    p.setBrush(QColor(128, 255, 128));
    p.drawRect(QRectF(18, 32, 38, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 192, 198));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(QRectF(20 + col * 12, 56 + row * 11, 9, 7), 2, 2);
    return pm;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Kelmora"));
    setFixedSize(430, 250);

    Image1 = named(new QLabel(this), "Image1");
    Image1->setPixmap(productPicture());
    Image1->setGeometry(18, 18, 72, 96);

    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(34);
    title.setBold(true);
    Label3 = named(new QLabel(QStringLiteral("Kelmora"), this), "Label3");
    Label3->setFont(title);
    Label3->setStyleSheet(QStringLiteral("color: silver;"));
    Label3->setGeometry(112, 18, 300, 44);
    Label4 = named(new QLabel(QStringLiteral("Kelmora"), this), "Label4");
    Label4->setFont(title);
    Label4->setStyleSheet(QStringLiteral("color: black;"));
    Label4->setGeometry(110, 16, 300, 44);

    Label2 = named(new QLabel(QStringLiteral("Version: 1.00"), this), "Label2");
    Label2->setGeometry(112, 64, 300, 20);
    Label1 = named(new QLabel(QStringLiteral("Computer Control Software for Trunking Scanners"), this), "Label1");
    Label1->setGeometry(112, 86, 310, 20);

    lblScanner = named(new QLabel(this), "lblScanner");
    lblScanner->setGeometry(112, 124, 300, 20);
    lblSerial = named(new QLabel(this), "lblSerial");
    lblSerial->setGeometry(112, 146, 300, 20);
    lblFirmware = named(new QLabel(this), "lblFirmware");
    lblFirmware->setGeometry(112, 168, 300, 20);
    for (QLabel* l : {lblScanner, lblSerial, lblFirmware})
        l->setTextFormat(Qt::PlainText);   // the scanner's texts are shown as they are

    Command1 = named(new QPushButton(QStringLiteral("OK"), this), "Command1");
    Command1->setGeometry(322, 206, 90, 30);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);

    Form_Load();
}

void frmAbout::Form_Load()
{
    lblScanner->setText(QStringLiteral("Scanner: ") + Module1::ModelName);
    lblSerial->setText(QStringLiteral("Serial No. ") + Module1::SerialNumber);
    lblFirmware->setText(QStringLiteral("Firmware Ver. ") + Module1::FirmwareVersion);
}

void frmAbout::Command1_Click()
{
    close();
}

frmAbout* frmAbout::ShowFor(ConsoleWindow* console)
{
    return qobject_cast<frmAbout*>(DialogHost::Show(console, QStringLiteral("frmAbout"),
                                                    [](QWidget* parent) { return new frmAbout(parent); }));
}
