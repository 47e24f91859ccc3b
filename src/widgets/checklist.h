// A list with a check box before each entry: the dialogs' lists of
// channels, records and skipped frequencies. An entry's tick is its
// Selected state; ListIndex is the current entry.
#pragma once

#include <QListWidget>

class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent = nullptr) : QListWidget(parent)
    {
        setUniformItemSizes(true);
    }

    // Adds an entry at the end, unticked. The entry is made whole before it
    // joins the list: each change to an entry already listed makes the list
    // lay itself out again, which for a long file of records takes seconds.
    void AddItem(const QString& text)
    {
        auto* entry = new QListWidgetItem(text);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
        addItem(entry);
    }
    int ListCount() const { return count(); }
    QString List(int i) const { return item(i) ? item(i)->text() : QString(); }

    bool Selected(int i) const { return item(i) && item(i)->checkState() == Qt::Checked; }
    void setSelected(int i, bool ticked)
    {
        if (QListWidgetItem* entry = item(i))
            entry->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    // Ticks or unticks every entry, first to last.
    void setAllSelected(bool ticked)
    {
        for (int i = 0; i < count(); ++i)
            setSelected(i, ticked);
    }

    int ListIndex() const { return currentRow(); }
    void setListIndex(int i) { setCurrentRow(i); }
};
