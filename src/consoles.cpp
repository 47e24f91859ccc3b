#include "consoles.h"

#include "console_bc245xlt/form2.h"
#include "link/module1.h"
#include "link/standinconsole.h"

void RegisterConsoles()
{
    Module1::SetConsoleFactory(QStringLiteral("BC895"), [] { return new StandinConsole(QStringLiteral("BC895")); });
    Module1::SetConsoleFactory(QStringLiteral("BC245"), [] { return new Form2; });
}
