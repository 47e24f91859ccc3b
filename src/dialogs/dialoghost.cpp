#include "dialoghost.h"

#include "consolewindow.h"

#include <QApplication>
#include <QWidget>

namespace DialogHost {

QWidget* Find(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

namespace {

QWidget* showWith(ConsoleWindow* console, const QString& name, const std::function<QWidget*(QWidget* parent)>& make,
                  bool modal)
{
    if (QWidget* open = Find(name)) {
        open->raise();
        open->activateWindow();
        return open;
    }
    QWidget* dialog = make(console);
    if (!dialog)
        return nullptr;
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlag(Qt::Window);
    dialog->setWindowModality(modal ? Qt::WindowModal : Qt::NonModal);
    dialog->show();
    dialog->raise();
    return dialog;
}

} // namespace

QWidget* Show(ConsoleWindow* console, const QString& name, const std::function<QWidget*(QWidget* parent)>& make)
{
    return showWith(console, name, make, console && console->model() == QLatin1String("BC245"));
}

QWidget* ShowModeless(ConsoleWindow* console, const QString& name,
                      const std::function<QWidget*(QWidget* parent)>& make)
{
    return showWith(console, name, make, false);
}

} // namespace DialogHost
