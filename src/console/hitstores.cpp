#include "hitstores.h"

#include "flexgrid.h"
#include "gridediting.h"
#include "gridlayout.h"
#include "hitfields.h"
#include "module1.h"
#include "prompt.h"

#include <QListWidget>
#include <QPointer>
#include <QTabWidget>

namespace HitStores {

namespace {

constexpr int kStationTab = 0;
constexpr int kTrunkedTab = 1;

// What a store of one kind says and where it writes.
struct Kind {
    int tab;
    const char* what;    // in the messages: "Frequency", "Talkgroup"
    int lastRow;
    std::optional<QString> (*field)(const QString& line);
    QString (*normal)(const QString& text);
    bool (*isFree)(const QString& cell);   // stored into without asking
};

bool freeChannel(const QString& cell)
{
    return cell == QLatin1String("0.0000") || cell.isEmpty();
}

bool freeSlot(const QString& cell)
{
    return cell.contains(QLatin1String("--")) || cell.isEmpty();
}

const Kind kFrequency{kStationTab, "Frequency", kChannelRows - 1, &HitFields::Frequency, &GridEditing::NormalFrequency,
                      &freeChannel};
const Kind kTalkgroup{kTrunkedTab, "Talkgroup", kTalkgroupRows - 1, &HitFields::TalkgroupId,
                      &GridEditing::NormalTalkgroupId, &freeSlot};

// Both stores: the grids free, a hit chosen, a memory row current, a valid
// value in the line, and the user's consent to replace what the row holds;
// then `write` fills the row with the value, the edit under way there ends,
// the grids hold an unsaved change, and the next row becomes current for
// the next hit.
template <typename Write>
void store(const Kind& kind, QTabWidget& tabs, MSFlexGrid& grid, const QListWidget& hits, int valueCol, Write write)
{
    if (GridEditing::GridsBusy())
        return;
    tabs.setCurrentIndex(kind.tab);
    const QListWidgetItem* line = hits.currentItem();
    if (!line)
        return;
    const QString what = QString::fromLatin1(kind.what);
    const int row = grid.Row();
    if (row < 1) {
        Prompt::MsgBox(QStringLiteral("You must select an open cell to store this ") + what + QLatin1Char('.'),
                       Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Invalid Cell"));
        return;
    }
    // A garbled line would leave a channel or slot the scanner cannot take.
    const std::optional<QString> value = kind.field(line->text());
    if (!value) {
        Prompt::MsgBox(QStringLiteral("This hit holds no valid ") + what + QStringLiteral("; nothing was stored."),
                       Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Invalid Hit"));
        return;
    }
    const QString current = grid.TextMatrix(row, valueCol);
    if (!kind.isFree(current)) {
        // The console may be swapped away and gone while the question is open.
        const QPointer<MSFlexGrid> alive(&grid);
        const Prompt::Answer answer = Prompt::MsgBox(current + QStringLiteral(" will be overwritten! Continue?"),
                                                     Prompt::YesNo, Prompt::Question,
                                                     QStringLiteral("Confirm Overwrite"));
        if (answer != Prompt::Yes || !alive || GridEditing::GridsBusy())
            return;
    }
    write(row, kind.normal(*value));
    Module1::CellEditing = false;
    Module1::ScanlistDirty = true;
    if (row < kind.lastRow)
        grid.setRow(row + 1);
    grid.SetFocus();
}

} // namespace

void StoreFrequency(QTabWidget& tabs, MSFlexGrid& grid, const QListWidget& hits)
{
    store(kFrequency, tabs, grid, hits, ChCol_Frequency, [&grid](int row, const QString& frequency) {
        grid.setTextMatrix(row, ChCol_Frequency, frequency);
        for (int col = ChCol_Trunk; col <= ChCol_Line; ++col)
            grid.setTextMatrix(row, col, QStringLiteral(" "));
        grid.setTextMatrix(row, ChCol_Ctcss, QString());
        grid.setTextMatrix(row, ChCol_Alpha, QString());
    });
}

void StoreTalkgroup(QTabWidget& tabs, MSFlexGrid& grid, const QListWidget& hits)
{
    store(kTalkgroup, tabs, grid, hits, TgCol_Id, [&grid](int row, const QString& id) {
        grid.setTextMatrix(row, TgCol_Id, id);
        grid.setTextMatrix(row, TgCol_Alpha, QString());   // the priority mark stays
    });
}

} // namespace HitStores
