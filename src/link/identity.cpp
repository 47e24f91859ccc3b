#include "identity.h"

#include "consolewindow.h"
#include "module1.h"
#include "textrules.h"

namespace Module1 {
namespace {

void setBc895Identity()
{
    ModelName = QStringLiteral("BC895XLT");
    Model = QStringLiteral("BC895");
    SerialNumber = QStringLiteral("N/A");
    FirmwareVersion = QStringLiteral("N/A");
}

// The firmware digits divided by 100; kept as it was when they are no number.
void setFirmware(const QString& reply)
{
    if (const std::optional<double> v = ToNumber(Mid(reply, 24, 3)))
        FirmwareVersion = ShortestDecimal(*v / 100);
}

} // namespace

QString DetectModel(const QString& reply)
{
    if (reply == QLatin1String("ERR")) {
        setBc895Identity();
        return Model;
    }
    ModelName = Mid(reply, 3, 8);
    Model = QStringLiteral("BC245");
    SerialNumber = Mid(reply, 12, 10);
    setFirmware(reply);
    return Model;
}

bool ModelCheck(ConsoleWindow* console, const QString& reply)
{
    if (console->model() == QLatin1String("BC245")) {
        if (reply == QLatin1String("ERR")) {
            SwapConsoles(console);
            return false;
        }
        ModelName = Mid(reply, 3, 9);
        Model = QStringLiteral("BC245");
        SerialNumber = Mid(reply, 13, 10);
        setFirmware(reply);
        SwitchingScanners = false;
        return true;
    }
    if (reply == QLatin1String("ERR") || reply == QLatin1String("FER") || reply.isEmpty()) {
        setBc895Identity();
        SwitchingScanners = false;
        return true;
    }
    SwapConsoles(console);
    return false;
}

} // namespace Module1
