#include "frmlockouts.h"

#include "checklist.h"
#include "consolewindow.h"
#include "dialogs/dialoghost.h"
#include "module1.h"
#include "skipmemory.h"
#include "textrules.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

using Module1::SendCommand;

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
    return qobject_cast<frmLockouts*>(w);
}

frmLockouts::frmLockouts(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Search Skip Memory"));
    setFixedSize(330, 420);

    List1 = new CheckList(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(12, 12, 306, 262);

    Label1 = new QLabel(QStringLiteral("To restore a locked out frequency or talkgroup, uncheck it in the list "
                                       "above, then click Done."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setGeometry(12, 280, 306, 40);

    Label2 = new QLabel(QStringLiteral("The list could not be read in full from the scanner, so Done will "
                                       "change nothing."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setStyleSheet(QStringLiteral("color: #b00000;"));
    Label2->setGeometry(12, 322, 306, 40);
    Label2->hide();

    Command1 = new QPushButton(QStringLiteral("Done"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(12, 372, 140, 34);
    Command2 = new QPushButton(QStringLiteral("Unlock All"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(178, 372, 140, 34);

    connect(Command1, &QPushButton::clicked, this, &frmLockouts::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmLockouts::Command2_Click);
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

    if (bc895_)
        readBc895();
    else if (kind_ == Kind::Frequencies)
        readBc245Frequencies();
    else
        readBc245Ids();

    List1->setAllSelected(true);
    if (List1->ListCount() > 0)
        List1->setListIndex(0);
}

void frmLockouts::markIncomplete()
{
    incomplete_ = true;
    Label2->show();
}

void frmLockouts::sayModeChanged()
{
    Label2->setText(kind_ == Kind::Frequencies
                        ? QStringLiteral("The scanner is in a trunking mode now, so Done changed nothing. Return it "
                                         "to a conventional mode, then click Done again.")
                        : QStringLiteral("The scanner has left the trunking modes, so Done changed nothing. Return "
                                         "it to a trunking mode, then click Done again."));
    Label2->show();
}

void frmLockouts::readBc895()
{
    const bool ids = kind_ == Kind::TalkgroupIds;
    const SkipMemory::Dump dump = SkipMemory::SplitDump(ids ? Module1::ReadIdLockoutList()
                                                            : Module1::ReadSearchSkipList(), ids);
    for (const QString& entry : dump.entries)
        List1->AddItem(entry);
    if (!dump.complete)
        markIncomplete();
}

void frmLockouts::readBc245Frequencies()
{
    for (int n = 1; n <= 50; ++n) {
        const QString r = SendCommand(QStringLiteral("SS") + Format(n, QStringLiteral("00")));
        const std::optional<double> f = r.startsWith(QLatin1String("SS")) ? FrequencyOf(r) : std::nullopt;
        if (!f) {
            markIncomplete();   // no answer, or one that is no slot
            return;
        }
        if (*f <= 0)
            return;             // an empty slot: no further slots
        List1->AddItem(FrequencyEntry(*f));
    }
}

void frmLockouts::readBc245Ids()
{
    for (int n = 1; n <= 100; ++n) {
        const QString r = SendCommand(QStringLiteral("IL") + Format(n, QStringLiteral("000")));
        if (r == QLatin1String("IL ------"))
            return;             // no further slots
        // "IL", a blank and the ID: the blank goes back out between command and ID.
        const std::optional<QString> id = r.startsWith(QLatin1String("IL ")) ? IdOf(r) : std::nullopt;
        if (!id) {
            markIncomplete();   // no answer, or one that is no slot ("ERR")
            return;
        }
        List1->AddItem(*id);
    }
}

void frmLockouts::Command2_Click()
{
    List1->setAllSelected(false);
}

void frmLockouts::Command1_Click()
{
    // Only the scanner the list was read from, and only a list read in full.
    if (!incomplete_ && console_ && Module1::ActiveConsole() == console_) {
        const QString modeCode = console_->mode ? console_->mode->text() : QString();
        if (KindFor(bc895_ ? QStringLiteral("BC895") : QStringLiteral("BC245"), modeCode, true) != kind_) {
            sayModeChanged();
            return;
        }
        if (kind_ == Kind::TalkgroupIds) {
            const QString code = Right(modeCode, 2);
            const QStringList searches = bc895_ ? QStringList{"07", "08"} : QStringList{"09", "10", "14", "15"};
            const bool searching = searches.contains(code);
            SendCommand(QStringLiteral("KEY07"));
            SendCommand(QStringLiteral("KEY06H"));
            // The BC245XLT's entries begin with the blank that separates command and ID.
            const QString lock = bc895_ ? QStringLiteral("ILR ") : QStringLiteral("ILR");
            const QString release = bc895_ ? QStringLiteral("ILD ") : QStringLiteral("ILD");
            for (int i = 0; i < List1->ListCount(); ++i)
                SendCommand((List1->Selected(i) ? lock : release) + List1->List(i));
            SendCommand(searching ? QStringLiteral("KEY09") : QStringLiteral("KEY00"));
        } else {
            SendCommand(QStringLiteral("KEY09"));
            SendCommand(QStringLiteral("KEY07"));
            SendCommand(QStringLiteral("KEY06H"));
            for (int i = 0; i < List1->ListCount(); ++i) {
                if (!List1->Selected(i))
                    continue;
                if (const std::optional<QString> keep = SkipMemory::KeepCommand(List1->List(i)))
                    SendCommand(*keep);
            }
        }
    }
    close();
}
