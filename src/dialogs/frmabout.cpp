#include "frmabout.h"

#include "dialoghost.h"
#include "module1.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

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

    // A label of the box, placed.
    auto label = [this](const char* name, const QString& text, const QRect& at) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(at);
        return l;
    };
    Image1 = label("Image1", QString(), QRect(18, 18, 72, 96));
    Image1->setPixmap(productPicture());

    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(34);
    title.setBold(true);
    Label3 = label("Label3", QStringLiteral("Kelmora"), QRect(112, 18, 300, 44));
    Label3->setFont(title);
    Label3->setStyleSheet(QStringLiteral("color: silver;"));
    Label4 = label("Label4", QStringLiteral("Kelmora"), QRect(110, 16, 300, 44));
    Label4->setFont(title);
    Label4->setStyleSheet(QStringLiteral("color: black;"));

    Label2 = label("Label2", QStringLiteral("Version: 1.00"), QRect(112, 64, 300, 20));
    Label1 = label("Label1", QStringLiteral("Computer Control Software for Trunking Scanners"), QRect(112, 86, 310, 20));

    lblScanner = label("lblScanner", QString(), QRect(112, 124, 300, 20));
    lblSerial = label("lblSerial", QString(), QRect(112, 146, 300, 20));
    lblFirmware = label("lblFirmware", QString(), QRect(112, 168, 300, 20));
    for (QLabel* l : {lblScanner, lblSerial, lblFirmware})
        l->setTextFormat(Qt::PlainText);   // the scanner's texts are shown as they are

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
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
