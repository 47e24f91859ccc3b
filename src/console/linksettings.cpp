#include "linksettings.h"

#include "combobox.h"
#include "consolewindow.h"
#include "dialogs/trunktransfer.h"
#include "linehold.h"
#include "module1.h"
#include "prompt.h"
#include "settings.h"
#include "storedsettings.h"

#include <QPointer>

namespace LinkSettings {

namespace {
const QString kLine = QStringLiteral(",n,8,1");

// The port has just opened: what a cut-off run still owes the scanner on
// the line goes out first. False when the console closed meanwhile or the
// scanner did not answer (the exchange has said so, and the console waits
// for Connect).
bool settle(ConsoleWindow& console)
{
    const QPointer<ConsoleWindow> guard(&console);
    const bool settled = TrunkTransfer::SettleOwed(console);
    return guard && (settled || console.MSComm1.PortOpen());
}

void selectRate(const BaudBox& baud, const QString& rate)
{
    if (const std::optional<int> i = baud.entryOf(rate))
        baud.box->setListIndex(*i);
}
} // namespace

void SelectComPort(ConsoleWindow& console, int n)
{
    // Never the port of a run under way.
    if (LineHold::Refused())
        return;
    MSComm& port = console.MSComm1;
    const bool ok = (!port.PortOpen() || port.setPortOpen(false)) && port.setCommPort(n) && console.OpenPort();
    if (!ok) {
        Prompt::MsgBox(QStringLiteral("A communications error has occurred: ") + port.lastError(),
                       Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("COM Selection error"));
        return;
    }
    // The load chooses the saved port: what is owed waits for the user's
    // Connect or choice, which the status line names.
    if (console.loading() || settle(console))
        console.Scantimer.start();
    SaveSetting(QStringLiteral("Options"), QStringLiteral("COM"), QString::number(n));
}

bool BaudProbe(MSComm& port)
{
    port.setInBufferCount(0);
    port.Output(QStringLiteral("TEST\r"));
    return Module1::AwaitInput(port, 1, 12500);
}

void BaudRateChosen(ConsoleWindow& console, const BaudBox& baud)
{
    if (!console.Scantimer.isActive())
        return;
    console.Scantimer.stop();
    MSComm& port = console.MSComm1;
    const Prompt::Answer a = Prompt::MsgBox(
        QStringLiteral("This setting should only be changed if you are unable to connect to your scanner. "
                       "The setting should match the baudrate of your scanner. Do you wish to continue?"),
        Prompt::YesNo, Prompt::Question, QStringLiteral("Confirm Baud Rate Change"));
    if (a != Prompt::Yes) {
        selectRate(baud, StoredSettings::BaudRate(baud.section));
    } else {
        const QString oldRate = StoredSettings::BaudRate(baud.section);
        port.setPortOpen(false);
        SaveSetting(baud.section, QStringLiteral("Baudrate"), baud.box->currentText());
        port.setSettings(StoredSettings::BaudRate(baud.section) + kLine);
        console.OpenPort();
        if (!BaudProbe(port)) {
            Prompt::MsgBox(QStringLiteral("Your scanner is not responding. Your previous settings will be restored. "
                                          "If you are having problems connecting your scanner, you should determine "
                                          "it's baudrate per the instructions in your scanner's users manual."),
                           Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Scanner Not Responding"));
            SaveSetting(baud.section, QStringLiteral("Baudrate"), oldRate);
            port.setPortOpen(false);
            selectRate(baud, oldRate);
            port.setSettings(oldRate + kLine);
            console.OpenPort();
        }
    }
    console.Scantimer.start();
}

void Connect(ConsoleWindow& console)
{
    if (LineHold::Refused())
        return;
    if (console.MSComm1.PortOpen())
        console.MSComm1.setPortOpen(false);
    if (console.OpenPort() && !settle(console))
        return;
    console.Scantimer.start();
}

void StoreKeyBeep(bool ticked)
{
    SaveSetting(QStringLiteral("Options"), QStringLiteral("Keybeep"), ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace LinkSettings
