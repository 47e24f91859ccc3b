/*
 * Sets the application and organization names, registers a factory for each scanner model so that
 * a console can be built from its model name, then shows the splash form and runs the event loop.
 */
#include "console_bc895xlt/form4.h"
#include "link/form1.h"
#include "link/module1.h"
#include "link/standinconsole.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelmora"));
    QApplication::setOrganizationName(QStringLiteral("Kelmora"));
    // The consoles end the program themselves, after their exit question.
    QApplication::setQuitOnLastWindowClosed(false);

    Module1::SetConsoleFactory(QStringLiteral("BC895"), [] { return new Form4; });
    // BC245 gets a StandinConsole constructed with its model name.
    Module1::SetConsoleFactory(QStringLiteral("BC245"), [] { return new StandinConsole(QStringLiteral("BC245")); });

    auto* splash = new Form1;
    splash->show();
    const int rc = app.exec();
    return rc;
}
