/*
 * Builds the About box in code. productPicture paints the scanner picture that goes beside the
 * texts. The constructor makes the shadowed title and the labels, and arranges them with layouts.
 * It then calls Form_Load once to fill the scanner labels from the model, serial and firmware
 * strings in Module1, and only after that fixes the window's size. ShowFor passes DialogHost::Show
 * a factory that makes the box, and casts whatever window comes back.
 */
#include "frmabout.h"

#include "dialoghost.h"
#include "module1.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The product picture: a scanner with its display, keys and antenna.
QPixmap productPicture()
{
    QPixmap pm(72, 96);
    // The pixmap starts transparent, so only the shapes drawn on it cover the dialog's background.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 22), 2));
    p.drawLine(QPointF(52, 4), QPointF(52, 26));   // antenna
    p.setBrush(QColor(58, 60, 66));
    p.drawRoundedRect(QRectF(12, 24, 50, 68), 6, 6);
    p.setBrush(QColor(128, 255, 128));
    p.drawRect(QRectF(18, 32, 38, 18));
    // The keys have no outline: a 3 by 3 grid stepped 12 px across and 11 px down, so the last key
    // sits at (44, 78), 9 by 7, inside the body that ends at x 62 and y 92.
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

    // Each label takes the object name it is given, so every widget carries its field's name.
    auto label = [](const char* name, const QString& text, QWidget* parent) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Image1 = label("Image1", QString(), this);
    Image1->setPixmap(productPicture());

    // The shadowed title: the silver copy 2 px right of and below the black one.
    QFont titleFont(QStringLiteral("DejaVu Serif"));
    titleFont.setPixelSize(34);
    titleFont.setBold(true);
    auto* title = new QWidget(this);
    Label3 = label("Label3", QStringLiteral("Kelmora"), title);
    Label3->setStyleSheet(QStringLiteral("color: silver;"));
    Label4 = label("Label4", QStringLiteral("Kelmora"), title);
    Label4->setStyleSheet(QStringLiteral("color: black;"));
    for (QLabel* l : {Label3, Label4})
        l->setFont(titleFont);
    // Both copies take the black one's size. The holder is 2 px larger each way, so the offset
    // silver copy is not clipped. Label4 was created later, so Qt stacks it above Label3.
    const QSize titleSize = Label4->sizeHint();
    Label4->setGeometry(QRect(QPoint(0, 0), titleSize));
    Label3->setGeometry(QRect(QPoint(2, 2), titleSize));
    title->setFixedSize(titleSize + QSize(2, 2));

    Label2 = label("Label2", QStringLiteral("Version: 1.00"), this);
    Label1 = label("Label1", QStringLiteral("Computer Control Software for Trunking Scanners"), this);
    lblScanner = label("lblScanner", QString(), this);
    lblSerial = label("lblSerial", QString(), this);
    lblFirmware = label("lblFirmware", QString(), this);
    for (QLabel* l : {lblScanner, lblSerial, lblFirmware})
        l->setTextFormat(Qt::PlainText);   // the scanner's texts are shown as they are

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setMinimumSize(90, 30);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);

    // Laid out rather than placed, so that every text shows whole in any
    // desktop font.
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(title);
    texts->addWidget(Label2);
    texts->addWidget(Label1);
    texts->addSpacing(16);
    for (QLabel* l : {lblScanner, lblSerial, lblFirmware})
        texts->addWidget(l);
    auto* top = new QHBoxLayout;
    top->setSpacing(20);
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(18, 16, 18, 14);
    box->addLayout(top);
    box->addStretch(1);
    box->addWidget(Command1, 0, Qt::AlignRight);

    // This must come before the size is fixed, because the size hint depends on the texts it puts
    // into the scanner labels.
    Form_Load();
    // The labels are filled once, so the box's size is settled here.
    setFixedSize(sizeHint().expandedTo(QSize(430, 250)));
}

void frmAbout::Form_Load()
{
    // An empty stored string leaves only the label's prefix.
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
    // qobject_cast yields nullptr when the window returned is null or is not a frmAbout.
    return qobject_cast<frmAbout*>(DialogHost::Show(console, QStringLiteral("frmAbout"),
                                                    [](QWidget* parent) { return new frmAbout(parent); }));
}
