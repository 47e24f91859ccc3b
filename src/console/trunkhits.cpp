#include "trunkhits.h"

#include "searchhits.h"
#include "textrules.h"
#include "trunkids.h"

#include <QDateTime>
#include <QListWidget>

namespace TrunkHits {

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
    if (!Loggable(id))
        return false;
    for (int i = 0; i < list->count(); ++i)
        if (IdField(list->item(i)->text()) == id)
            return true;
    return false;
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

bool Log(QListWidget* list, const QString& id, const QString& entry)
{
    const bool listed = Listed(list, id);
    if (!listed && Loggable(id))
        list->addItem(entry);
    return listed;
}

} // namespace TrunkHits
