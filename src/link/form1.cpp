/*
 * Shows the start-up splash and, when its one-second timer first fires, probes the scanner on the
 * stored COM port with "SI". It then lets Module1::DetectModel set the identity from the reply and
 * opens that model's console. The probe port is open only for the probe, and the splash then
 * removes itself.
 */
#include "form1.h"

#include "identity.h"
#include "module1.h"
#include "storedsettings.h"

#include <QStyle>
#include <QVBoxLayout>

Form1::Form1(QWidget* parent) : QWidget(parent, Qt::SplashScreen)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kelmora"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(64, 64));
    Image1->setAlignment(Qt::AlignCenter);
    lblProductName = new QLabel(QStringLiteral("Kelmora"), this);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    QFont big = lblProductName->font();
    big.setPointSize(big.pointSize() * 3);
    big.setBold(true);
    lblProductName->setFont(big);
    lblProductName->setAlignment(Qt::AlignCenter);
    lblVersion = new QLabel(QStringLiteral("Version 1.00"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);
    lblDescription = new QLabel(QStringLiteral("Computer Control Software for Trunking Scanners"), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setAlignment(Qt::AlignCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(40, 30, 40, 30);
    column->addWidget(Image1);
    column->addWidget(lblProductName);
    column->addWidget(lblVersion);
    column->addWidget(lblDescription);

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    Timer1.start();
}

void Form1::Timer1_Timer()
{
    // ran_ together with the stop keeps detection to a single run, whatever later timeouts arrive.
    if (ran_)
        return;
    ran_ = true;
    Timer1.stop();

    // With no stored port, the port's own setting is kept.
    if (const std::optional<int> com = StoredSettings::ComPort())
        MSComm1.setCommPort(*com);
    MSComm1.setPortOpen(true);
    const QString reply = Module1::ProbeCommand(MSComm1, QStringLiteral("SI"));
    // ProbeCommand returns an empty string when nothing answers, and DetectModel takes anything
    // but "ERR", the empty string included, as a BC245XLT.
    const QString model = Module1::DetectModel(reply);
    // Closed before the console opens, so the console can open the same port.
    MSComm1.setPortOpen(false);
    Module1::ShowConsole(model);

    hide();
    // deleteLater rather than delete, because this object is still running the slot.
    deleteLater();
}
