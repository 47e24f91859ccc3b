/*
 * Asks the user for the trunking system type of the bank being uploaded, then sends the matching
 * "TR" command. ShowModal builds the window, runs Form_Load (which asks "TB" to preselect the
 * current type), shows it, and waits in a local event loop until Unloaded or destruction. Combo1's
 * choice decides whether the base frequency and offset step are needed, and updateContinue enables
 * Continue only when everything a command needs is present. When there is a StopRule, every
 * exchange goes through it and, once it has stopped, the window closes without sending more.
 */
#include "form3.h"

#include "channelcommands.h"
#include "combobox.h"
#include "consolewindow.h"
#include "dialoghost.h"
#include "flexgrid.h"
#include "gridlayout.h"
#include "module1.h"
#include "named.h"
#include "stoprule.h"
#include "textrules.h"
#include "transferrun.h"
#include "trunktype.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

std::function<void(Form3*)> Form3::ShownHook;

namespace {

// The base frequency field of BFText: a frequency above zero.
std::optional<QString> baseField(const QString& text)
{
    const std::optional<QString> field = ChannelCommands::FrequencyField(text);
    // A missing field or an all-zero one counts as no base frequency, so Continue stays off.
    if (!field || *field == QLatin1String("00000000"))
        return std::nullopt;
    return field;
}

} // namespace

Form3::Form3(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Select Trunking System Type"));
    Label1 = named(new QLabel(QStringLiteral("Select the type of trunking system you are programming into this bank."),
                              this), "Label1");
    Label1->setWordWrap(true);
    Label2 = named(new QLabel(this), "Label2");
    Label2->setWordWrap(true);
    Combo1 = named(new ComboBox(this), "Combo1");
    for (int i = 0; i < TrunkType::kTypes; ++i)
        Combo1->addItem(TrunkType::Entry(i));
    // No type is chosen until Form_Load reads one from the scanner or the user picks one.
    Combo1->setCurrentIndex(-1);
    BFLabel = named(new QLabel(QStringLiteral("Base Frequency:"), this), "BFLabel");
    BFText = named(new QLineEdit(this), "BFText");
    OSLabel = named(new QLabel(QStringLiteral("Offset Step:"), this), "OSLabel");
    Combo2 = named(new ComboBox(this), "Combo2");
    Combo2->addItems({QStringLiteral("0.0005 MHz"), QStringLiteral("0.0125 MHz")});
    Combo2->setCurrentIndex(-1);
    // These fields stay disabled until Combo1_Click finds that the chosen type needs a base
    // frequency.
    for (QWidget* w : std::initializer_list<QWidget*>{BFLabel, BFText, OSLabel, Combo2})
        w->setEnabled(false);
    Command1 = named(new QPushButton(QStringLiteral("Continue"), this), "Command1");
    Command1->setEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(Label2, 1, 0, 1, 2);
    layout->addWidget(Combo1, 2, 0, 1, 2);
    layout->addWidget(BFLabel, 3, 0);
    layout->addWidget(BFText, 3, 1);
    layout->addWidget(OSLabel, 4, 0);
    layout->addWidget(Combo2, 4, 1);
    layout->addWidget(Command1, 5, 1, Qt::AlignRight);
    setFixedWidth(440);

    connect(Combo1, &ComboBox::Click, this, &Form3::Combo1_Click);
    connect(Combo2, &ComboBox::Click, this, &Form3::updateContinue);
    // Both signals refresh Continue, so a step picked by mouse or set by code is each seen.
    connect(Combo2, &QComboBox::currentIndexChanged, this, &Form3::updateContinue);
    connect(BFText, &QLineEdit::textChanged, this, &Form3::updateContinue);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
}

void Form3::Form_Load()
{
    MousePointer::SetHourglass(false);
    // The channel under way, as the upload shows it on the console.
    if (ConsoleWindow* console = Module1::Form2()) {
        const QString c = console->Channel->text();
        if (const std::optional<int> row = ToInteger(c)) {
            const MSFlexGrid& grid = *console->MSFlexGrid1;
            Label2->setText(QStringLiteral("Info: Ch.") + c + QLatin1Char(' ') + grid.TextMatrix(*row, ChCol_Frequency)
                            + QLatin1Char(' ') + grid.TextMatrix(*row, ChCol_Alpha));
        }
    }
    Combo2->setListIndex(0);
    // An unrecognised reply gives -1 and leaves the type unchosen.
    const int type = TrunkType::IndexOfReply(send(QStringLiteral("TB")));
    if (type >= 0)
        Combo1->setListIndex(type);
    updateContinue();
}

void Form3::Combo1_Click()
{
    const bool base = TrunkType::NeedsBase(Combo1->ListIndex());
    for (QWidget* w : std::initializer_list<QWidget*>{BFLabel, OSLabel, BFText, Combo2})
        w->setEnabled(base);
    if (base) {
        // The blocker keeps currentIndexChanged from re-evaluating Continue while the list is half
        // rebuilt; the single updateContinue call at the end covers it.
        const QSignalBlocker quiet(Combo2);
        Combo2->clear();
        Combo2->addItems(TrunkType::StepEntries(Combo1->ListIndex()));
        // The step list differs by type, so the user must pick a step again after each type
        // change.
        Combo2->setCurrentIndex(-1);
    }
    updateContinue();
}

void Form3::updateContinue()
{
    const int type = Combo1->ListIndex();
    bool ready = type >= 0;
    if (TrunkType::NeedsBase(type))
        ready = baseField(BFText->text()) && !TrunkType::StepCode(type, Combo2->ListIndex()).isEmpty();
    Command1->setEnabled(ready);
}

void Form3::Command1_Click()
{
    // Because updateContinue runs on every relevant change, an enabled button guarantees that
    // baseField below yields a value before it is dereferenced.
    if (!Command1->isEnabled())
        return;
    // The bank is asked for again at click time, since the command must name it.
    const QString bank = TrunkType::BankOfReply(send(QStringLiteral("TB")));
    if (stopped()) {
        close();   // the operation says what stopped
        return;
    }
    if (bank.isEmpty()) {
        // A "TR" without its bank would program nothing the user chose.
        Label2->setText(QStringLiteral("The scanner did not report the bank being programmed. "
                                       "Press Continue to ask again, or close this window to skip the bank."));
        fitLabel2();
        return;
    }
    const int type = Combo1->ListIndex();
    QString command;
    if (TrunkType::NeedsBase(type))
        command = TrunkType::Command(bank, type, *baseField(BFText->text()),
                                     TrunkType::StepCode(type, Combo2->ListIndex()));
    else
        command = TrunkType::Command(bank, type);
    send(QStringLiteral("KEY13"));
    send(command);
    // The hourglass comes back only when the exchange went on normally.
    MousePointer::SetHourglass(!stopped());
    close();
}

void Form3::fitLabel2()
{
    // The layout alone sizes a window for its labels' least height, not for
    // the lines their text wraps to at the window's width.
    layout()->activate();
    // This only grows the window, never shrinks it.
    const int needed = heightForWidth(width());
    if (needed > height())
        resize(width(), needed);
    DialogHost::KeepOnScreen(this);
}

QString Form3::send(const QString& command)
{
    return rule_ ? rule_->send(command, where_) : Module1::SendCommand(command);
}

bool Form3::stopped() const
{
    return rule_ && rule_->stopped();
}

void Form3::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Unloaded is emitted only for an accepted close, so a refused close leaves ShowModal waiting.
    if (event->isAccepted())
        emit Unloaded();
}

void Form3::ShowModal(QWidget* owner, StopRule* rule, const QString& where)
{
    // The QPointer becomes null if the form is destroyed during Form_Load or the hook, and the
    // checks after those calls stop any use of a deleted form.
    QPointer<Form3> form = new Form3(owner);
    form->rule_ = rule;
    form->where_ = where;
    form->setAttribute(Qt::WA_DeleteOnClose);
    // A dialog window, kept above the window that asks.
    form->setWindowFlags((form->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    form->setWindowModality(Qt::ApplicationModal);
    form->Form_Load();
    if (!form)
        return;
    if (form->stopped()) {
        form->close();   // nothing to choose for a scanner that cannot be read
        return;
    }
    // On the window that asks, not in the screen's corner.
    if (owner)
        DialogHost::PlaceOver(form, owner->window());
    form->show();
    if (ShownHook)
        ShownHook(form);
    // The hook may already have closed the window, and then there is nothing to wait for.
    if (!form || !form->isVisible())
        return;
    QEventLoop loop;
    connect(form, &Form3::Unloaded, &loop, &QEventLoop::quit);
    // Destruction also ends the wait, so the loop cannot outlive the form.
    connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}
