// The custom fleet map of the BC245XLT console: the window as it opens,
// every preset map with what "Save Fleetmap" sends and the scanner then
// holds, the block rules with their messages, and a scanner that stops
// answering in the middle of a save.
#include "test_transfer_fixture.h"

#include "support/systemclicks.h"
#include "support/testmain.h"

#include "combobox.h"
#include "dialogs/form5.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace testing;

namespace {

// The eight blocks as their lists show them, e.g. "S-11 S-11 ... -----".
QString blocks(const Form5& f)
{
    QStringList out;
    for (const ComboBox* c : f.cboBlock)
        out << c->currentText();
    return out.join(QLatin1Char(' '));
}

// Picks an entry as the user does (also the one already shown).
void choose(ComboBox* c, int index)
{
    c->setCurrentIndex(index);
    emit c->activated(index);
}

const QString kFits = QStringLiteral("That size code does not fit in this block");
const QString kBlock0 = QStringLiteral("That size code can only go in Block 0");

} // namespace

class TestFleetMap : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void window();
    void presets_data();
    void presets();
    void blockRules_data();
    void blockRules();
    void silentScanner();
    void brokenReplyStopsTheSave_data();
    void brokenReplyStopsTheSave();

private:
    Form5* open();
    QStringList sent() const { return toQt(f_.sim->commands()); }

    TransferFixture f_;
};

void TestFleetMap::init()
{
    f_.setUp(sim::Model::BC245);
}

void TestFleetMap::cleanup()
{
    f_.tearDown();
}

Form5* TestFleetMap::open()
{
    return f_.openFromMenu<Form5>("mnuCustom", QStringLiteral("Form5"));
}

void TestFleetMap::window()
{
    auto* menu = f_.console->findChild<QAction*>(QStringLiteral("mnuCustom"));
    QVERIFY(menu && menu->isEnabled());
    QCOMPARE(menu->text(), QStringLiteral("&Custom Fleet Map..."));
    QPointer<Form5> f = open();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Custom Fleet Map"));
    QCOMPARE(f->windowModality(), Qt::WindowModal);
    QCOMPARE(open(), f.data());
    QVERIFY(f->width() <= 1366 && f->height() <= 700);
    QCOMPARE(f->Label2->text(), QStringLiteral("Bank:"));
    QCOMPARE(f->Label3->text(), QStringLiteral("Preset Maps:"));
    QCOMPARE(f->Command2->text(), QStringLiteral("Save Fleetmap"));
    QCOMPARE(f->Command1->text(), QStringLiteral("Done"));
    QCOMPARE(f->cboBank->count(), 10);
    QCOMPARE(f->cboBank->itemText(9), QStringLiteral("10"));
    QCOMPARE(f->cboPreset->count(), 16);
    QCOMPARE(f->cboPreset->itemText(15), QStringLiteral("E1-P16"));
    for (int b = 0; b < 8; ++b) {
        QCOMPARE(f->Label1[size_t(b)]->text(), QStringLiteral("Block %1:").arg(b));
        QCOMPARE(f->cboBlock[size_t(b)]->count(), 16);
        QCOMPARE(f->cboBlock[size_t(b)]->itemText(14), QStringLiteral("S-14"));
        QCOMPARE(f->cboBlock[size_t(b)]->itemText(15), QStringLiteral("-----"));
    }
    // Opens on bank 1 with preset E1-P1: every block S-11.
    QCOMPARE(f->cboBank->currentText(), QStringLiteral("1"));
    QCOMPARE(f->cboPreset->currentText(), QStringLiteral("E1-P1"));
    QCOMPARE(blocks(*f), QStringLiteral("S-11 S-11 S-11 S-11 S-11 S-11 S-11 S-11"));
    QCOMPARE(sent(), QStringList());

    // Save leaves the window open; Done closes it.
    f->Command2->click();
    QVERIFY(f->isVisible());
    QCOMPARE(sent(), (QStringList{"MA001", "TR A 1", "FB A 0 11", "FB A 1 11", "FB A 2 11", "FB A 3 11", "FB A 4 11",
                                  "FB A 5 11", "FB A 6 11", "FB A 7 11", "KEY13"}));
    f->Command1->click();
    settle();
    QVERIFY(!f);
    QCOMPARE(f_.prompts->texts(), QStringList());
}

void TestFleetMap::presets_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("codes");   // the "FB" codes sent, by block, "--" for none

    const char* rows[16][2] = {
        {"S-11 S-11 S-11 S-11 S-11 S-11 S-11 S-11", "11 11 11 11 11 11 11 11"},
        {"S-4 S-4 S-4 S-4 S-4 S-4 S-4 S-4", "04 04 04 04 04 04 04 04"},
        {"S-4 S-4 S-4 S-4 S-4 S-4 S-12 -----", "04 04 04 04 04 04 12 --"},
        {"S-12 ----- S-4 S-4 S-4 S-4 S-4 S-4", "12 -- 04 04 04 04 04 04"},
        {"S-4 S-4 S-12 ----- S-4 S-4 S-4 S-4", "04 04 12 -- 04 04 04 04"},
        {"S-3 S-10 S-4 S-4 S-12 ----- S-12 -----", "03 10 04 04 12 -- 12 --"},
        {"S-10 S-10 S-11 S-4 S-4 S-4 S-4 S-4", "10 10 11 04 04 04 04 04"},
        {"S-1 S-1 S-2 S-2 S-3 S-3 S-4 S-4", "01 01 02 02 03 03 04 04"},
        {"S-4 S-4 S-0 S-0 S-0 S-0 S-0 S-0", "04 04 00 00 00 00 00 00"},
        {"S-0 S-0 S-0 S-0 S-0 S-0 S-4 S-4", "00 00 00 00 00 00 04 04"},
        {"S-4 S-0 S-0 S-0 S-0 S-0 S-0 S-0", "04 00 00 00 00 00 00 00"},
        {"S-0 S-0 S-0 S-0 S-0 S-0 S-0 S-4", "00 00 00 00 00 00 00 04"},
        {"S-3 S-3 S-11 S-4 S-4 S-0 S-0 S-0", "03 03 11 04 04 00 00 00"},
        {"S-4 S-3 S-10 S-4 S-4 S-4 S-12 -----", "04 03 10 04 04 04 12 --"},
        {"S-3 S-3 S-11 S-4 S-4 S-0 S-0 S-0", "03 03 11 04 04 00 00 00"},
        {"S-4 S-3 S-10 S-4 S-4 S-4 S-12 -----", "04 03 10 04 04 04 12 --"}};
    for (int p = 0; p < 16; ++p)
        QTest::addRow("E1-P%d", p + 1) << p << rows[p][0] << rows[p][1];
}

void TestFleetMap::presets()
{
    // Each preset on a bank of its own (preset n on bank n mod 10 + 1).
    QFETCH(int, preset);
    QFETCH(QString, shown);
    QFETCH(QString, codes);
    QPointer<Form5> f = open();
    QVERIFY(f);
    // From another map first, so that every block changes.
    choose(f->cboBlock[0], 14);
    f_.prompts->clear();
    const int bank = preset % 10;
    choose(f->cboBank, bank);
    choose(f->cboPreset, preset);
    QCOMPARE(blocks(*f), shown);
    QCOMPARE(f_.prompts->texts(), QStringList());

    f->Command2->click();
    const QString L(QChar('A' + bank));
    QStringList expected{"MA001", "TR " + L + " 1"};
    const QStringList c = codes.split(QLatin1Char(' '));
    for (int b = 0; b < 8; ++b)
        if (c[b] != QLatin1String("--"))
            expected << QStringLiteral("FB %1 %2 %3").arg(L).arg(b).arg(c[b]);
    expected << "KEY13";
    QCOMPARE(sent(), expected);
    // The scanner holds the map (blocks not sent keep what they held).
    const sim::ScannerState s = f_.sim->state();
    for (int b = 0; b < 8; ++b)
        QCOMPARE(s.talkgroups.fleetMap[size_t(bank)][size_t(b)], c[b] == QLatin1String("--") ? -1 : c[b].toInt());
    QCOMPARE(s.memory.systems[size_t(bank)].type, 1);
}

void TestFleetMap::blockRules_data()
{
    QTest::addColumn<QList<int>>("choices");   // pairs: block, code
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("blocksSent");

    QTest::newRow("S-12 in block 7") << QList<int>{7, 12} << "S-11 S-11 S-11 S-11 S-11 S-11 S-11 -----"
                                     << QStringList{kFits} << QStringList{"0", "1", "2", "3", "4", "5", "6"};
    QTest::newRow("S-12 in block 3") << QList<int>{3, 12} << "S-11 S-11 S-11 S-12 ----- S-11 S-11 S-11"
                                     << QStringList() << QStringList{"0", "1", "2", "3", "5", "6", "7"};
    QTest::newRow("S-13 in block 4") << QList<int>{4, 13} << "S-11 S-11 S-11 S-11 S-13 ----- ----- -----"
                                     << QStringList() << QStringList{"0", "1", "2", "3", "4"};
    QTest::newRow("S-13 in block 5") << QList<int>{5, 13} << "S-11 S-11 S-11 S-11 S-11 ----- S-11 S-11"
                                     << QStringList{kFits} << QStringList{"0", "1", "2", "3", "4", "6", "7"};
    QTest::newRow("S-14 in block 0") << QList<int>{0, 14} << "S-14 ----- ----- ----- ----- ----- ----- -----"
                                     << QStringList() << QStringList{"0"};
    QTest::newRow("S-14 in block 3") << QList<int>{3, 14} << "S-11 S-11 S-11 ----- S-11 S-11 S-11 S-11"
                                     << QStringList{kBlock0} << QStringList{"0", "1", "2", "4", "5", "6", "7"};
    // A smaller code later does not give the taken blocks back.
    QTest::newRow("S-13 then S-4") << QList<int>{0, 13, 0, 4} << "S-4 ----- ----- ----- S-11 S-11 S-11 S-11"
                                   << QStringList() << QStringList{"0", "4", "5", "6", "7"};
    // Choosing the code already shown runs the rules again.
    QTest::newRow("S-12 chosen twice in block 7")
        << QList<int>{7, 12, 7, 12} << "S-11 S-11 S-11 S-11 S-11 S-11 S-11 -----" << QStringList{kFits, kFits}
        << QStringList{"0", "1", "2", "3", "4", "5", "6"};
    QTest::newRow("----- chosen") << QList<int>{2, 15} << "S-11 S-11 ----- S-11 S-11 S-11 S-11 S-11" << QStringList()
                                  << QStringList{"0", "1", "3", "4", "5", "6", "7"};
}

void TestFleetMap::blockRules()
{
    QFETCH(QList<int>, choices);
    QFETCH(QStringList, blocksSent);
    QPointer<Form5> f = open();
    QVERIFY(f);
    choose(f->cboBank, 9);   // bank 10: the letter J
    for (int i = 0; i + 1 < choices.size(); i += 2)
        choose(f->cboBlock[size_t(choices[i])], choices[i + 1]);
    QTEST(blocks(*f), "shown");
    QTEST(f_.prompts->texts(), "messages");
    for (const Prompt::Request& q : f_.prompts->requests) {
        QCOMPARE(q.title, QStringLiteral("Size Code Invalid"));
        QCOMPARE(q.icon, Prompt::Exclamation);
        QCOMPARE(q.buttons, Prompt::OKOnly);
    }
    f->Command2->click();
    QStringList expected{"MA001", "TR J 1"};
    for (const QString& b : blocksSent) {
        const QString code = f->cboBlock[size_t(b.toInt())]->currentText().mid(2);
        expected << QStringLiteral("FB J %1 %2").arg(b).arg(code.toInt(), 2, 10, QLatin1Char('0'));
    }
    expected << "KEY13";
    QCOMPARE(sent(), expected);
}

void TestFleetMap::silentScanner()
{
    // A map of bank 3 from preset E1-P6; the scanner stops answering at its
    // fourth block: the exchange's message, then where the save stopped; the
    // rest of it dropped, the polling left off. The window stays with the
    // user's bank and map and no longer keeps the user from the console:
    // followed with clicks a modal window would block, the message writes
    // that map to bank 3 and leaves bank 1 as it was.
    f_.sim->update([](sim::ScannerState& s) {
        s.memory.systems[0].type = 2;
        s.talkgroups.fleetMap[0] = {1, 2, 3, 4, 5, 6, 7, 8};
        s.talkgroups.fleetMap[2] = {7, 7, 7, 7, 7, 7, 7, 7};
    });
    QPointer<Form5> f = open();
    QVERIFY(f);
    choose(f->cboBank, 2);
    choose(f->cboPreset, 5);
    const QString map = blocks(*f);
    QCOMPARE(map, QStringLiteral("S-3 S-10 S-4 S-4 S-12 ----- S-12 -----"));
    // The user has put the window over Connect.
    auto* connect = f_.console->findChild<QPushButton*>(QStringLiteral("Command3"));
    QVERIFY(connect && connect->isVisible());
    f->move(connect->mapToGlobal(connect->rect().center()) - QPoint(f->width() / 2, f->height() / 2));
    QCOMPARE(windowOver(f_.console, connect), f.data());
    f_.console->Scantimer.start();
    breakReply(*f_.sim, "FB", 4, QStringLiteral("silent"));
    f->Command2->click();
    settle();
    QCOMPARE(sent(), (QStringList{"MA001", "TR C 1", "FB C 0 03", "FB C 1 10", "FB C 2 04", "FB C 3 04"}));
    QCOMPARE(f_.prompts->texts(),
             (QStringList{kNotResponding,
                          "The scanner gave no reply for block 3, so saving the fleet map stopped there. The blocks "
                          "not sent were left as they were in the scanner. Check the cable and that the scanner is in "
                          "Remote mode, press Connect on the console's Options tab, then click Save Fleetmap to save "
                          "the fleet map again."}));
    QCOMPARE(f_.prompts->requests[1].title, QStringLiteral("Save Stopped"));
    QVERIFY(!f_.console->Scantimer.isActive());
    QVERIFY(f && f->isVisible());
    QVERIFY(!DialogHost::BlocksConsole(f));
    // Moved off Connect for the message, whole on the screen.
    QCOMPARE(windowOver(f_.console, connect), nullptr);
    QVERIFY(f->screen()->availableGeometry().contains(f->frameGeometry()));
    QCOMPARE(f->cboBank->currentText(), QStringLiteral("3"));
    QCOMPARE(f->cboPreset->currentText(), QStringLiteral("E1-P6"));
    QCOMPARE(blocks(*f), map);

    f_.sim->clearFaults();
    QVERIFY(pressConnect(f_.console));
    f_.console->Scantimer.stop();   // only the save's own commands below
    f_.prompts->clear();
    f_.sim->clearCommands();
    QVERIFY(systemClick(f->Command2));
    QCOMPARE(f_.prompts->texts(), QStringList());
    QCOMPARE(sent(), (QStringList{"MA001", "TR C 1", "FB C 0 03", "FB C 1 10", "FB C 2 04", "FB C 3 04", "FB C 4 12",
                                  "FB C 6 12", "KEY13"}));
    const sim::ScannerState s = f_.sim->state();
    QCOMPARE(s.memory.systems[2].type, 1);
    QCOMPARE(s.talkgroups.fleetMap[2], (std::array<int, 8>{3, 10, 4, 4, 12, 7, 12, 7}));
    QCOMPARE(s.memory.systems[0].type, 2);
    QCOMPARE(s.talkgroups.fleetMap[0], (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    QVERIFY(f->isVisible());
}

void TestFleetMap::brokenReplyStopsTheSave_data()
{
    QTest::addColumn<QString>("broken");   // the command whose reply breaks
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("place");
    for (const QString& kind : breakKinds())
        QTest::addRow("%s at block 3", qPrintable(kind)) << "FB A 3 11" << kind << "block 3";
    QTest::newRow("cut at the system type") << "TR A 1" << "cut" << "the system type of bank 1";
}

void TestFleetMap::brokenReplyStopsTheSave()
{
    // A broken reply while the map is saved: no block after it, TRUNK all
    // the same, one message naming the place; the window stays and the
    // console polls on.
    QFETCH(QString, broken);
    QFETCH(QString, kind);
    QFETCH(QString, place);
    QPointer<Form5> f = open();
    QVERIFY(f);
    f_.console->Scantimer.start();
    breakReply(*f_.sim, broken.left(2).toStdString(), broken.startsWith("FB") ? 4 : 1, kind);
    f->Command2->click();
    const QStringList all = sent();
    const qsizetype at = all.indexOf(broken);
    QVERIFY2(at >= 0, qPrintable(all.join(',')));
    QCOMPARE(all.mid(at + 1), QStringList{"KEY13"});
    QCOMPARE(f_.prompts->requests.size(), 1);
    QCOMPARE(f_.prompts->requests[0].title, QStringLiteral("Save Stopped"));
    QCOMPARE(f_.prompts->requests[0].text,
             "The scanner's reply for " + place
                 + " could not be read, so saving the fleet map stopped there. The blocks not sent were left as they "
                   "were in the scanner. Check the cable, then click Save Fleetmap to save the fleet map again.");
    QVERIFY(f->isVisible());
    QVERIFY(pollsAgain(f_.console, *f_.sim));

    // As the message says, with the mouse in the modal window: the whole map goes out.
    f_.sim->clearCommands();
    f_.prompts->clear();
    QVERIFY(systemClick(f->Command2));
    QCOMPARE(f_.prompts->texts(), QStringList());
    QCOMPARE(sent().size(), 11);
    QCOMPARE(sent().last(), QStringLiteral("KEY13"));
}

// On a laptop's screen, where a window that makes way for Connect must find room.
KELMORA_TEST_MAIN_ON_SCREEN(TestFleetMap, 1366, 700)
#include "test_fleet_map.moc"
