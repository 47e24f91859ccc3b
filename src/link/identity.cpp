#include "identity.h"

#include "consolewindow.h"
#include "identityreply.h"
#include "module1.h"

namespace Module1 {
namespace {

void setBc895Identity()
{
    ModelName = QStringLiteral("BC895XLT");
    Model = QStringLiteral("BC895");
    SerialNumber = QStringLiteral("N/A");
    FirmwareVersion = QStringLiteral("N/A");
}

// The firmware is kept as it was when the reply holds no number there.
void setBc245Identity(const IdentityReply::Fields& f)
{
    ModelName = f.modelName;
    Model = QStringLiteral("BC245");
    SerialNumber = f.serialNumber;
    if (f.firmwareVersion)
        FirmwareVersion = *f.firmwareVersion;
}

} // namespace

QString DetectModel(const QString& reply)
{
    // A silent BC245XLT must still be found: anything but "ERR" is one.
    if (reply == QLatin1String("ERR"))
        setBc895Identity();
    else
        setBc245Identity(IdentityReply::AtStartup(reply));
    return Model;
}

void NoteWhoAnswers(ConsoleWindow* console, const QString& reply)
{
    if (!console)
        return;
    if (reply == QLatin1String("ERR"))
        console->link.identifiedAs(QStringLiteral("N/A"));
    else if (IdentityReply::IsBc245Identity(reply))
        console->link.identifiedAs(IdentityReply::OnTick(reply).serialNumber);
}

bool ModelCheck(ConsoleWindow* console, const QString& reply)
{
    NoteWhoAnswers(console, reply);
    if (console->model() == QLatin1String("BC245")) {
        if (reply == QLatin1String("ERR")) {
            SwapConsoles(console);
            return false;
        }
        setBc245Identity(IdentityReply::OnTick(reply));
        SwitchingScanners = false;
        return true;
    }
    if (reply == QLatin1String("ERR") || reply == QLatin1String("FER") || reply.isEmpty()) {
        setBc895Identity();
        SwitchingScanners = false;
        return true;
    }
    // Only a whole identity of the other model hands over. Garbage, a flood
    // line or the tail of a cut-off reply is passed over like a failing
    // statement: nothing changes and the tick goes on.
    if (!IdentityReply::IsBc245Identity(reply))
        return true;
    SwapConsoles(console);
    return false;
}

} // namespace Module1
