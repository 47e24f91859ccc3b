/*
 * Builds and reads back the lines of the conventional search hit list. Entry stamps a line with
 * the current date and time, and FrequencyField and Count cut a line apart again. Record matches
 * lines on their frequency field and counts them up only while Module1::HitCounted is false, then
 * sets that flag.
 */
#include "searchhits.h"

#include "module1.h"
#include "textrules.h"

#include <QDateTime>
#include <QListWidget>

namespace SearchHits {

namespace {
const QString kHits = QStringLiteral(" Hits: ");
const QString kDash = QStringLiteral(" - ");
} // namespace

QString Entry(const QString& frequency, int count, const QString& tagPart)
{
    return frequency + kDash + DateTimeText(QDateTime::currentDateTime()) + kHits
        + QString::number(count) + tagPart;
}

QString TagPart(const QString& tag)
{
    return tag.isEmpty() ? QString() : QLatin1Char('(') + tag + QLatin1Char(')');
}

QString FrequencyField(const QString& line)
{
    const qsizetype dash = line.indexOf(kDash);
    return dash < 0 ? line : line.left(dash);
}

std::optional<int> Count(const QString& line)
{
    const qsizetype at = line.indexOf(QStringLiteral("Hits: "));
    if (at < 0)
        return std::nullopt;
    // 6 is the length of "Hits: ", so the count starts right after the space; in "146.5200 - ...
    // Hits: 3(Tag)" it reads "3", up to the parenthesis.
    const qsizetype from = at + 6;
    const qsizetype paren = line.indexOf(QLatin1Char('('), from);
    return ToInteger(paren < 0 ? line.mid(from) : line.mid(from, paren - from));
}

bool Record(QListWidget* list, const QString& frequency, const QString& tagPart)
{
    bool found = false;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        // The match is on exact text, so "146.52" does not match a line for "146.5200".
        if (FrequencyField(item->text()) != frequency)
            continue;
        found = true;
        // A count past the 16-bit range leaves the line as it stands.
        const std::optional<int> n = Count(item->text());
        const std::optional<int> next = n ? ToInteger(QString::number(*n + 1)) : std::nullopt;
        // Every matching line is updated, not only the first. HitCounted, set after the pass,
        // stops later calls from counting the same reception again.
        if (!Module1::HitCounted && next)
            item->setText(Entry(frequency, *next, tagPart));
    }
    if (!found)
        list->addItem(Entry(frequency, 1, tagPart));
    Module1::HitCounted = true;
    return found;
}

} // namespace SearchHits
