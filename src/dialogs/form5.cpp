/*
 * Lets the user compose an eight-block fleet map for one bank, either block by block or from a
 * preset, and save it to the scanner. Each choice in a block's list is checked with
 * FleetMap::BlockRule, which marks the blocks a large code takes up with "-----" or rejects the
 * code. Save Fleetmap reads the map from the lists, sends FleetMap::SaveCommands through a
 * StopRule, always sends the closing key, and then reports any stop.
 */
#include "form5.h"

#include "combobox.h"
#include "dialoghost.h"
#include "fleetmap.h"
#include "linehold.h"
#include "module1.h"
#include "named.h"
#include "prompt.h"
#include "stoprule.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

Form5::Form5(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Custom Fleet Map"));
    Label2 = named(new QLabel(QStringLiteral("Bank:"), this), "Label2");
    cboBank = named(new ComboBox(this), "cboBank");
    // List index b is bank b, shown as b + 1.
    for (int b = 1; b <= 10; ++b)
        cboBank->addItem(QString::number(b));
    cboBank->setCurrentIndex(-1);
    Label3 = named(new QLabel(QStringLiteral("Preset Maps:"), this), "Label3");
    cboPreset = named(new ComboBox(this), "cboPreset");
    cboPreset->addItems(FleetMap::PresetEntries());
    cboPreset->setCurrentIndex(-1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label2, 0, 0);
    layout->addWidget(cboBank, 0, 1);
    layout->addWidget(Label3, 0, 2);
    layout->addWidget(cboPreset, 0, 3);
    for (int b = 0; b < FleetMap::kBlocks; ++b) {
        Label1[size_t(b)] = named(new QLabel(QStringLiteral("Block %1:").arg(b), this), "Label1");
        cboBlock[size_t(b)] = named(new ComboBox(this), "cboBlock");
        // Each block's label and list carry their block number in the "Index" property.
        for (QWidget* w : std::initializer_list<QWidget*>{Label1[size_t(b)], cboBlock[size_t(b)]})
            w->setProperty("Index", b);
        cboBlock[size_t(b)]->addItems(FleetMap::CodeEntries());
        cboBlock[size_t(b)]->setCurrentIndex(-1);
        // Two columns of four blocks.
        layout->addWidget(Label1[size_t(b)], 1 + b % 4, 2 * (b / 4));
        layout->addWidget(cboBlock[size_t(b)], 1 + b % 4, 2 * (b / 4) + 1);
        connect(cboBlock[size_t(b)], &ComboBox::Click, this, [this, b] { cboBlock_Click(b); });
    }
    Command2 = named(new QPushButton(QStringLiteral("Save Fleetmap"), this), "Command2");
    Command1 = named(new QPushButton(QStringLiteral("Done"), this), "Command1");
    layout->addWidget(Command2, 5, 2);
    layout->addWidget(Command1, 5, 3);
    setFixedSize(sizeHint());

    connect(cboPreset, &ComboBox::Click, this, &Form5::cboPreset_Click);
    connect(Command2, &QPushButton::clicked, this, &Form5::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
    Form_Load();
}

void Form5::Form_Load()
{
    cboBank->setListIndex(0);
    cboPreset->setListIndex(0);
}

void Form5::cboPreset_Click()
{
    const FleetMap::Map map = FleetMap::Preset(cboPreset->ListIndex());
    for (int b = 0; b < FleetMap::kBlocks; ++b)
        cboBlock[size_t(b)]->setListIndex(map[size_t(b)]);
}

void Form5::cboBlock_Click(int index)
{
    const FleetMap::Rule rule = FleetMap::BlockRule(index, cboBlock[size_t(index)]->ListIndex());
    if (!rule.message.isEmpty()) {
        Prompt::MsgBox(rule.message, Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Size Code Invalid"));
        // A code that does not fit turns its own block into "-----", and rule.taken is empty in
        // that case.
        cboBlock[size_t(index)]->setListIndex(FleetMap::kTaken);
    }
    // Example: code 12 chosen in block 5 marks block 6 as taken.
    for (int b : rule.taken)
        cboBlock[size_t(b)]->setListIndex(FleetMap::kTaken);
}

void Form5::Command2_Click()
{
    if (LineHold::Refused())
        return;
    // The hold lasts until this handler returns, covering every exchange and the closing message.
    const LineHold hold(this);
    FleetMap::Map map;
    for (int b = 0; b < FleetMap::kBlocks; ++b)
        map[size_t(b)] = cboBlock[size_t(b)]->ListIndex();
    // From one procedure without a yield, so no polling tick falls between them.
    const int bank = cboBank->ListIndex();
    const QStringList commands = FleetMap::SaveCommands(bank, map);
    StopRule rule(Module1::ActiveConsole());
    // Part of the map may be in the scanner when it stops answering: say so
    // behind the exchange's own message.
    rule.tellAfterTimeout();
    // The loop stops at the first exchange that breaks, so any later blocks are not sent.
    for (int i = 0; i < commands.size() && !rule.stopped(); ++i) {
        // "MA001", "TR L 1", then one "FB L b cc" per block.
        const QString where = i == 0 ? QStringLiteral("the selection of channel 1")
            : i == 1                 ? QStringLiteral("the system type of bank %1").arg(bank + 1)
                                     : QStringLiteral("block %1").arg(commands[i].section(QLatin1Char(' '), 2, 2));
        rule.send(commands[i], where);
    }
    // The closing key is sent whether the save finished or stopped.
    rule.close(FleetMap::SaveClosing(), QStringLiteral("the TRUNK key"));
    const DialogHost::RunAgain again =
        DialogHost::AfterStop(this, rule, Command2->text(), QStringLiteral("save the fleet map again"));
    // The window stays with the user's bank and map; out of Connect's way
    // before the message sends the user there.
    if (again.releases)
        DialogHost::Release(this);
    // The note about unsent blocks is added only when the save stopped.
    rule.tellInBox(QStringLiteral("Save Stopped"), QStringLiteral("saving the fleet map"),
                   rule.stopped() ? QStringLiteral("The blocks not sent were left as they were in the scanner.")
                                  : QString(),
                   again.words);
}

void Form5::Command1_Click()
{
    close();
}
