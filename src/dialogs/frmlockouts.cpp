#include "frmlockouts.h"

#include "checklist.h"
#include "consolewindow.h"
#include "dialogs/dialoghost.h"
#include "linehold.h"
#include "module1.h"
#include "skipmemory.h"
#include "stoprule.h"
#include "textrules.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

using SkipMemory::FrequencyEntry;
using SkipMemory::FrequencyOf;
using SkipMemory::IdOf;

frmLockouts* frmLockouts::Open()
{
    // The reading below waits on the scanner and may show the exchange's
    // message; a second press meanwhile must not open a second window.
    static bool opening = false;
    if (opening)
        return nullptr;
    // Reading the list is a run of its own: not while another holds the line.
    if (LineHold::Refused())
        return nullptr;
    ConsoleWindow* console = Module1::ActiveConsole();
    if (!console)
        return nullptr;
    opening = true;
    QWidget* w = DialogHost::ShowModeless(console, QStringLiteral("frmLockouts"), [](QWidget* parent) {
        auto* dialog = new frmLockouts(parent);
        dialog->Form_Load();
        return dialog;
    });
    opening = false;
    auto* dialog = qobject_cast<frmLockouts*>(w);
    if (dialog && dialog->clearOfConnect_)
        DialogHost::KeepClearOfConnect(dialog);
    return dialog;
}

frmLockouts::frmLockouts(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Search Skip Memory"));

    List1 = new CheckList(this);
    List1->setObjectName(QStringLiteral("List1"));

    Label1 = new QLabel(QStringLiteral("To restore a locked out frequency or talkgroup, uncheck it in the list "
                                       "above, then click Done."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    Label2 = new QLabel(QStringLiteral("The list could not be read in full from the scanner, so Done will "
                                       "change nothing."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setStyleSheet(QStringLiteral("color: #b00000;"));
    Label2->hide();

    Command1 = new QPushButton(QStringLiteral("Done"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Unlock All"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeControls();

    connect(Command1, &QPushButton::clicked, this, &frmLockouts::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmLockouts::Command2_Click);
}

void frmLockouts::placeControls()
{
    constexpr int kMargin = 12;
    constexpr int kWidth = 306;
    constexpr int kGap = 6;
    constexpr int kListHeight = 262;
    const int buttonWidth = std::max({140, Command1->sizeHint().width(), Command2->sizeHint().width()});
    const int buttonHeight = std::max({34, Command1->sizeHint().height(), Command2->sizeHint().height()});
    const auto labelHeight = [](const QLabel* label, int width) {
        return std::max(label->heightForWidth(width), label->fontMetrics().height());
    };
    const auto windowHeight = [&](int width, int list) {
        int y = kMargin + list + kGap;
        for (const QLabel* label : {Label1, Label2})
            if (!label->isHidden())
                y += labelHeight(label, width) + kGap;
        return y + 4 + buttonHeight + kMargin;
    };

    // A note can make the window taller than its screen: the list then gives
    // up room down to a few entries (it scrolls), and beyond that the window
    // widens, so that the notes take fewer lines, up to the screen's width.
    // Its buttons stay on the screen.
    const QSize room = DialogHost::Room(this);
    const int row = std::max(List1->sizeHintForRow(0), List1->fontMetrics().lineSpacing());
    const int leastList = std::min(kListHeight, 5 * row + 2 * List1->frameWidth());
    const int widest = std::max(kWidth, room.width() - 2 * kMargin);
    int width = kWidth;
    int list = kListHeight;
    for (int over = windowHeight(width, list) - room.height(); over > 0;
         over = windowHeight(width, list) - room.height()) {
        if (list > leastList)
            list = std::max(leastList, list - over);
        else if (width < widest)
            width = std::min(widest, width + 40);
        else
            break;
    }

    int y = kMargin;
    List1->setGeometry(kMargin, y, width, list);
    y += list + kGap;
    for (QLabel* label : {Label1, Label2}) {
        if (label->isHidden())
            continue;
        const int height = labelHeight(label, width);
        label->setGeometry(kMargin, y, width, height);
        y += height + kGap;
    }
    y += 4;
    Command1->setGeometry(kMargin, y, buttonWidth, buttonHeight);
    Command2->setGeometry(kMargin + width - buttonWidth, y, buttonWidth, buttonHeight);
    setFixedSize(2 * kMargin + width, y + buttonHeight + kMargin);
    // Grown while shown (a note came, or a larger font): back onto the screen.
    DialogHost::KeepOnScreen(this);
}

void frmLockouts::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        placeControls();
}

frmLockouts::Kind frmLockouts::KindFor(const QString& model, const QString& modeCode, bool atDone)
{
    static const QStringList bc895 {"MD07", "MD08", "MD09", "MD10"};
    static const QStringList bc245 {"MD09", "MD10", "MD11", "MD12", "MD14", "MD15", "MD16", "MD17", "MD18"};
    const bool ids = model == QLatin1String("BC895")
        ? bc895.contains(modeCode) || (atDone && modeCode == QLatin1String("MD11"))
        : bc245.contains(modeCode);
    return ids ? Kind::TalkgroupIds : Kind::Frequencies;
}

void frmLockouts::Form_Load()
{
    console_ = Module1::ActiveConsole();
    if (!console_) {
        markIncomplete();
        return;
    }
    bc895_ = Module1::Model == QLatin1String("BC895");
    kind_ = KindFor(Module1::Model, console_->mode ? console_->mode->text() : QString());

    const LineHold hold(this);
    StopRule rule(console_);
    // A list cut short by a timeout is named too, behind the exchange's own message.
    rule.tellAfterTimeout();
    if (bc895_)
        readBc895(rule);
    else if (kind_ == Kind::Frequencies)
        readBc245Frequencies(rule);
    else
        readBc245Ids(rule);

    List1->setAllSelected(true);
    if (List1->ListCount() > 0)
        List1->setListIndex(0);
}

void frmLockouts::markIncomplete(StopRule* rule)
{
    incomplete_ = true;
    QString rest = QStringLiteral("Done will change nothing.");
    // Holding L/O while this window is open only brings it forward.
    if (rule && rule->stoppedEarly())
        rest += QLatin1Char(' ') + rule->advice(QStringLiteral("close this window and hold L/O again to read the list"));
    if (!rule || !tell(*rule, QStringLiteral("reading the list"), rest)) {
        Label2->show();
        placeControls();
    }
}

void frmLockouts::say(const QString& text)
{
    Label2->setText(text);
    Label2->show();
    placeControls();
}

bool frmLockouts::tell(StopRule& rule, const QString& what, const QString& rest)
{
    return rule.tell(what, rest, [this, &rule](const QString& text) {
        say(text);
        if (rule.needsConnect()) {
            clearOfConnect_ = true;
            DialogHost::KeepClearOfConnect(this);   // once shown; Open() sees to a window not shown yet
        }
    });
}

void frmLockouts::hideNote()
{
    Label2->hide();
    placeControls();
}

void frmLockouts::sayModeChanged()
{
    say(kind_ == Kind::Frequencies
            ? QStringLiteral("The scanner is in a trunking mode now, so Done changed nothing. Return it "
                             "to a conventional mode, then click Done again.")
            : QStringLiteral("The scanner has left the trunking modes, so Done changed nothing. Return "
                             "it to a trunking mode, then click Done again."));
}

void frmLockouts::readBc895(StopRule& rule)
{
    const bool ids = kind_ == Kind::TalkgroupIds;
    if (!rule.linkUp()) {
        // Nothing sent: a closed port, not a list that stopped part way.
        rule.stop(QStringLiteral("the list"));
        markIncomplete(&rule);
        return;
    }
    const QString reply = ids ? Module1::ReadIdLockoutList() : Module1::ReadSearchSkipList();
    // A whole dump ends in the line "END"; the empty reply (no answer, port
    // closed) or a dump cut short is not the whole memory.
    if (!rule.take(QString(), QStringLiteral("the list"))) {
        markIncomplete(&rule);
        return;
    }
    const SkipMemory::Dump dump = SkipMemory::SplitDump(reply, ids);
    for (const QString& entry : dump.entries)
        List1->AddItem(entry);
    if (!dump.complete) {
        rule.stop(QStringLiteral("entry %1 of the list").arg(dump.entries.size() + 1));
        markIncomplete(&rule);
    }
}

void frmLockouts::readBc245Frequencies(StopRule& rule)
{
    for (int n = 1; n <= 50; ++n) {
        // No answer, or one that is no slot, ends the reading.
        std::optional<double> f;
        rule.send(QStringLiteral("SS") + Format(n, QStringLiteral("00")), QStringLiteral("slot %1").arg(n),
                  [&f](const QString& r) {
                      f = r.startsWith(QLatin1String("SS")) ? FrequencyOf(r) : std::nullopt;
                      return f.has_value();
                  });
        if (rule.stopped()) {
            markIncomplete(&rule);
            return;
        }
        if (*f <= 0)
            return;             // an empty slot: no further slots
        List1->AddItem(FrequencyEntry(*f));
    }
}

void frmLockouts::readBc245Ids(StopRule& rule)
{
    for (int n = 1; n <= 100; ++n) {
        // "IL", a blank and the ID: the blank goes back out between command
        // and ID. No answer, or one that is no slot ("ERR"), ends the reading.
        std::optional<QString> id;
        bool last = false;
        rule.send(QStringLiteral("IL") + Format(n, QStringLiteral("000")), QStringLiteral("slot %1").arg(n),
                  [&](const QString& r) {
                      last = r == QLatin1String("IL ------");
                      id = r.startsWith(QLatin1String("IL ")) ? IdOf(r) : std::nullopt;
                      return last || id.has_value();
                  });
        if (rule.stopped()) {
            markIncomplete(&rule);
            return;
        }
        if (last)
            return;             // no further slots
        List1->AddItem(*id);
    }
}

void frmLockouts::Command2_Click()
{
    List1->setAllSelected(false);
}

void frmLockouts::Command1_Click()
{
    if (LineHold::Refused())
        return;
    const LineHold hold(this);
    // Only the scanner the list was read from, and only a list read in full.
    if (!incomplete_ && console_ && Module1::ActiveConsole() == console_) {
        const QString modeCode = console_->mode ? console_->mode->text() : QString();
        if (KindFor(bc895_ ? QStringLiteral("BC895") : QStringLiteral("BC245"), modeCode, true) != kind_) {
            sayModeChanged();
            return;
        }
        hideNote();
        StopRule rule(console_);
        // Part of the list may be written when the scanner stops answering:
        // say how much, behind the exchange's own message, and keep the window.
        rule.tellAfterTimeout();
        const auto entry = [this](int i) { return QStringLiteral("the entry ") + List1->List(i); };
        int written = 0;
        if (kind_ == Kind::TalkgroupIds) {
            const QString code = Right(modeCode, 2);
            const QStringList searches = bc895_ ? QStringList{"07", "08"} : QStringList{"09", "10", "14", "15"};
            const bool searching = searches.contains(code);
            rule.send(QStringLiteral("KEY07"), QStringLiteral("the HOLD key"));
            rule.send(QStringLiteral("KEY06H"), QStringLiteral("the L/O key"));
            // The BC245XLT's entries begin with the blank that separates command and ID.
            const QString lock = bc895_ ? QStringLiteral("ILR ") : QStringLiteral("ILR");
            const QString release = bc895_ ? QStringLiteral("ILD ") : QStringLiteral("ILD");
            for (int i = 0; i < List1->ListCount() && !rule.stopped(); ++i) {
                rule.send((List1->Selected(i) ? lock : release) + List1->List(i), entry(i));
                written += rule.stopped() ? 0 : 1;
            }
            // The scanner searches or scans again however the list went.
            if (searching)
                rule.close(QStringLiteral("KEY09"), QStringLiteral("the SRCH key"));
            else
                rule.close(QStringLiteral("KEY00"), QStringLiteral("the SCAN key"));
        } else {
            rule.send(QStringLiteral("KEY09"), QStringLiteral("the SRCH key"));
            rule.send(QStringLiteral("KEY07"), QStringLiteral("the HOLD key"));
            rule.send(QStringLiteral("KEY06H"), QStringLiteral("the L/O key"));
            for (int i = 0; i < List1->ListCount() && !rule.stopped(); ++i) {
                if (!List1->Selected(i))
                    continue;
                if (const std::optional<QString> keep = SkipMemory::KeepCommand(List1->List(i))) {
                    rule.send(*keep, entry(i));
                    written += rule.stopped() ? 0 : 1;
                }
            }
        }
        // The list stays in the window, so that Done can write it again.
        QString rest;
        if (rule.stopped())
            rest = StopRule::Count(written, QStringLiteral("entry"), QStringLiteral("entries"))
                + (written == 1 ? QStringLiteral(" was") : QStringLiteral(" were"))
                + QStringLiteral(" written back. ") + rule.advice(QStringLiteral("click Done to write the list again"));
        if (tell(rule, QStringLiteral("Done"), rest))
            return;
    }
    close();
}
