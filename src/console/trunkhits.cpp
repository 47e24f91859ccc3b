#include "trunkhits.h"

#include "searchhits.h"
#include "textrules.h"
#include "trunkids.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QListWidget>
#include <QSet>

namespace TrunkHits {

namespace {

// The ID fields of a list's lines. A line added is indexed as it comes (the
// loops only ever add); any other change to the list makes the index stale,
// and it is built anew from the lines at its next use.
class FieldIndex : public QObject {
    Q_OBJECT
public:
    explicit FieldIndex(const QListWidget* list) : QObject(const_cast<QListWidget*>(list)), list_(list)
    {
        const QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &FieldIndex::added);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &FieldIndex::invalidate);
        connect(model, &QAbstractItemModel::rowsMoved, this, &FieldIndex::invalidate);
        connect(model, &QAbstractItemModel::dataChanged, this, &FieldIndex::invalidate);
        connect(model, &QAbstractItemModel::layoutChanged, this, &FieldIndex::invalidate);
        connect(model, &QAbstractItemModel::modelReset, this, &FieldIndex::invalidate);
    }

    bool contains(const QString& field)
    {
        if (stale_) {
            fields_.clear();
            for (int i = 0; i < list_->count(); ++i)
                fields_.insert(IdField(list_->item(i)->text()));
            stale_ = false;
        }
        return fields_.contains(field);
    }

    // The index of `list`, made at its first use and gone with the list.
    static FieldIndex* of(const QListWidget* list)
    {
        auto* index = list->findChild<FieldIndex*>(QString(), Qt::FindDirectChildrenOnly);
        return index ? index : new FieldIndex(list);
    }

private:
    void added(const QModelIndex&, int first, int last)
    {
        if (stale_)
            return;
        for (int i = first; i <= last; ++i) {
            const QListWidgetItem* item = list_->item(i);
            if (item)
                fields_.insert(IdField(item->text()));
        }
    }
    void invalidate() { stale_ = true; }

    const QListWidget* list_;
    QSet<QString> fields_;
    bool stale_ = true;
};

} // namespace

void Prepare(QListWidget* list)
{
    list->setUniformItemSizes(true);
}

QString IdField(const QString& line)
{
    // The same field as a conventional hit's frequency: the text before " - ".
    return SearchHits::FrequencyField(line);
}

bool Loggable(const QString& id)
{
    return !id.trimmed().isEmpty() && id != TrunkIds::kNoTalkgroup;
}

bool Listed(const QListWidget* list, const QString& id)
{
    return Loggable(id) && FieldIndex::of(list)->contains(id);
}

QString Bc895Entry(const QString& id, const QString& tagPart)
{
    return id + QStringLiteral(" - ") + DateTimeText(QDateTime::currentDateTime()) + QLatin1Char(' ') + tagPart;
}

QString Bc245Entry(const QString& shown, int bankNumber, const QString& tagPart)
{
    return shown + QStringLiteral(" - ") + DateTimeText(QDateTime::currentDateTime()) + QStringLiteral(" Bank: ")
        + QString::number(bankNumber) + QLatin1Char(' ') + tagPart;
}

bool Log(QListWidget* list, const QString& id, const std::function<QString()>& makeEntry)
{
    const bool listed = Listed(list, id);
    if (!listed && Loggable(id))
        list->addItem(makeEntry());
    return listed;
}

} // namespace TrunkHits

#include "trunkhits.moc"
