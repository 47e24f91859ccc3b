/*
 * A minimal console window. The constructor builds one large centred label. Form_Load takes the
 * port number and baud rate from the settings and opens the port. Each Scantimer tick checks the
 * scanner's identity, then shows its model name and mode.
 */
#include "standinconsole.h"

#include "identity.h"
#include "module1.h"
#include "settings.h"
#include "textrules.h"

StandinConsole::StandinConsole(const QString& model, QWidget* parent)
    : ConsoleWindow(model, parent)
{
    // BC245 gets the object name Form2; every other model gets Form4.
    setObjectName(model == QLatin1String("BC245") ? QStringLiteral("Form2") : QStringLiteral("Form4"));
    Frequency = new QLabel(QStringLiteral("Initializing"), this);
    Frequency->setObjectName(QStringLiteral("Frequency"));
    Frequency->setAlignment(Qt::AlignCenter);
    QFont f = Frequency->font();
    f.setPointSize(f.pointSize() * 2);
    Frequency->setFont(f);
    setCentralWidget(Frequency);
    resize(420, 160);
}

void StandinConsole::Form_Load()
{
    Module1::ScanlistDirty = false;
    setWindowTitle(QStringLiteral("Kelmora - Untitled"));
    const QString section = model() == QLatin1String("BC245") ? QStringLiteral("BC245") : QStringLiteral("BC895");
    // A COM setting that is not an integer keeps the current port; setCommPort refuses numbers
    // outside 1..16.
    if (const std::optional<int> com = ToInteger(GetSetting(QStringLiteral("Options"), QStringLiteral("COM"), QStringLiteral("1"))))
        MSComm1.setCommPort(*com);
    MSComm1.setSettings(GetSetting(section, QStringLiteral("Baudrate"), QStringLiteral("9600")) + QStringLiteral(",n,8,1"));
    MSComm1.setPortOpen(true);
    Module1::DoEvents();
    Scantimer.start();
}

void StandinConsole::Scantimer_Timer()
{
    Module1::DoEvents();
    // A failed identity check ends the tick before MD is sent, so the label keeps its last text.
    if (!Module1::ModelCheck(this, Module1::SendCommand(QStringLiteral("SI"))))
        return;
    Module1::Mode = Module1::SendCommand(QStringLiteral("MD"));
    Frequency->setText(Module1::ModelName + QLatin1Char(' ') + Module1::Mode);
}
