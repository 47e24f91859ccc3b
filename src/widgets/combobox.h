// A combo box whose Click runs when the user picks an entry (also the one
// already shown) and when the program selects another entry, as the
// consoles rely on.
#pragma once

#include <QComboBox>

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr) : QComboBox(parent)
    {
        connect(this, &QComboBox::activated, this, [this] { emit Click(); });
    }
    int ListIndex() const { return currentIndex(); }
    // Selects entry i; Click runs when that changes the selection. An index
    // outside the list is refused (false) and changes nothing.
    bool setListIndex(int i)
    {
        if (i < -1 || i >= count())
            return false;
        if (i == currentIndex())
            return true;
        {
            const QSignalBlocker quiet(this);
            setCurrentIndex(i);
        }
        emit Click();
        return true;
    }

signals:
    void Click();
};
