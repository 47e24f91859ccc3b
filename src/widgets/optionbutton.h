// An option button whose procedure runs whenever the option is chosen: when
// it becomes selected, by the user or by a procedure, and also when the user
// clicks it while it is selected already (choosing a COM port again reopens
// the port).
#pragma once

#include <QRadioButton>
#include <functional>
#include <memory>

inline void OnChoose(QRadioButton* option, QObject* context, const std::function<void()>& procedure)
{
    // Whether the press fell on the selected option: the click then changes
    // nothing, so no toggled signal runs the procedure.
    auto pressedWhileSelected = std::make_shared<bool>(false);
    QObject::connect(option, &QAbstractButton::pressed, context,
                     [option, pressedWhileSelected] { *pressedWhileSelected = option->isChecked(); });
    QObject::connect(option, &QAbstractButton::toggled, context, [procedure](bool on) {
        if (on)
            procedure();
    });
    QObject::connect(option, &QAbstractButton::clicked, context, [procedure, pressedWhileSelected] {
        const bool again = *pressedWhileSelected;
        *pressedWhileSelected = false;
        if (again)
            procedure();
    });
}
