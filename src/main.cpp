#include "consoles.h"
#include "link/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelmora"));
    QApplication::setOrganizationName(QStringLiteral("Kelmora"));
    // The consoles end the program themselves, after their exit question.
    QApplication::setQuitOnLastWindowClosed(false);

    RegisterConsoles();

    auto* splash = new Form1;
    splash->show();
    const int rc = app.exec();
    return rc;
}
