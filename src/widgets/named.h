// Gives a control the name the program's procedures know it by as its object
// name, so that tests and the dialogs find it by that name.
#pragma once

#include <QString>

template <typename W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
