// The trunking system type window on a BC245XLT console: the type the
// scanner reports preselected, the step lists of the two types with a base
// frequency, Continue offered only for a command the scanner can take, the
// "TR" commands it sends, a bank the scanner does not report, and the modal
// wait that the upload makes, answered by a queued action.
#include "test_transfer_fixture.h"

#include "support/testmain.h"

#include "combobox.h"
#include "dialogs/form3.h"
#include "dialogs/transferrun.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace testing;

namespace {

QStringList entries(const ComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

class TestTrunkType : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void design();
    void typeFromScanner_data();
    void typeFromScanner();
    void switchingTypes();
    void continueButton_data();
    void continueButton();
    void bankNotReported();
    void modalWaitAnsweredByQueuedAction();

private:
    // A loaded window, the scanner answering "TB" with `tb`.
    std::unique_ptr<Form3> load(const QString& tb);
    QStringList sent() const { return toQt(f_.sim->commands()); }

    TransferFixture f_;
};

void TestTrunkType::init()
{
    f_.setUp(sim::Model::BC245);
    MSFlexGrid& grid = *f_.console->MSFlexGrid1;
    grid.setTextMatrix(3, ChCol_Frequency, QStringLiteral("460.1250"));
    grid.setTextMatrix(3, ChCol_Alpha, QStringLiteral("Dispatch"));
    f_.console->Channel->setText(QStringLiteral("3"));
}

void TestTrunkType::cleanup()
{
    MousePointer::SetHourglass(false);
    f_.tearDown();
}

std::unique_ptr<Form3> TestTrunkType::load(const QString& tb)
{
    f_.sim->setReply("TB", tb.toStdString());
    auto f = std::make_unique<Form3>();
    f->Form_Load();
    f->show();
    f_.sim->clearCommands();
    return f;
}

void TestTrunkType::design()
{
    Form3 f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Select Trunking System Type"));
    QCOMPARE(f.Label1->text(), QStringLiteral("Select the type of trunking system you are programming into this bank."));
    QCOMPARE(entries(f.Combo1), (QStringList{"Motorola Type 1", "Motorola Type 2 800", "Motorola Type 2 900",
                                             "Motorola Type 2 UHF", "Motorola Type 2 VHF", "EDACS"}));
    QCOMPARE(f.Combo1->ListIndex(), -1);
    QCOMPARE(entries(f.Combo2), (QStringList{"0.0005 MHz", "0.0125 MHz"}));
    QCOMPARE(f.BFLabel->text(), QStringLiteral("Base Frequency:"));
    QCOMPARE(f.OSLabel->text(), QStringLiteral("Offset Step:"));
    QVERIFY(!f.BFLabel->isEnabled() && !f.BFText->isEnabled() && !f.OSLabel->isEnabled() && !f.Combo2->isEnabled());
    QCOMPARE(f.Command1->text(), QStringLiteral("Continue"));
    QVERIFY(!f.Command1->isEnabled());
}

void TestTrunkType::typeFromScanner_data()
{
    QTest::addColumn<QString>("tb");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("baseEnabled");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("continueEnabled");
    QTest::newRow("TYPE1") << "TB A TYPE1" << 0 << false << 2 << true;
    QTest::newRow("E2-UHF") << "TB A E2-UHF" << 3 << true << 20 << false;
    QTest::newRow("E2-VHF") << "TB A E2-VHF" << 4 << true << 8 << false;
    QTest::newRow("EDACS") << "TB A EDACS" << 5 << false << 2 << true;
    QTest::newRow("trailing blank") << "TB A EDACS " << -1 << false << 2 << false;
    QTest::newRow("silent scanner") << "" << -1 << false << 2 << false;
    QTest::newRow("ERR") << "ERR" << -1 << false << 2 << false;
}

void TestTrunkType::typeFromScanner()
{
    QFETCH(int, type);
    QFETCH(bool, baseEnabled);
    QFETCH(QString, tb);
    auto f = load(tb);
    QCOMPARE(f->Label2->text(), QStringLiteral("Info: Ch.3 460.1250 Dispatch"));
    QCOMPARE(f->Combo1->ListIndex(), type);
    QCOMPARE(f->BFText->isEnabled(), baseEnabled);
    QCOMPARE(f->Combo2->isEnabled(), baseEnabled);
    QFETCH(int, steps);
    QCOMPARE(f->Combo2->count(), steps);
    // A fresh step list has no step chosen; the design list starts on its first.
    QCOMPARE(f->Combo2->ListIndex(), baseEnabled ? -1 : 0);
    QFETCH(bool, continueEnabled);
    QCOMPARE(f->Command1->isEnabled(), continueEnabled);
    QVERIFY(!QApplication::overrideCursor());
}

void TestTrunkType::switchingTypes()
{
    auto f = load(QStringLiteral("TB A E2-UHF"));
    QCOMPARE(entries(f->Combo2).first(), QStringLiteral("0.0005 MHz"));
    QCOMPARE(entries(f->Combo2).last(), QStringLiteral("0.0100 MHz"));
    f->Combo1->setListIndex(4);
    QCOMPARE(entries(f->Combo2), (QStringList{"0.0125 MHz", "0.0250 MHz", "0.0375 MHz", "0.0500 MHz",
                                              "0.0625 MHz", "0.0750 MHz", "0.0875 MHz", "0.1000 MHz"}));
    f->Combo1->setListIndex(5);
    QVERIFY(!f->BFText->isEnabled() && !f->Combo2->isEnabled() && !f->BFLabel->isEnabled());
    QCOMPARE(f->Combo2->count(), 8);
    // Without a number the information line stays empty.
    f_.console->Channel->setText(QStringLiteral("abc"));
    QCOMPARE(load(QStringLiteral("TB A TYPE1"))->Label2->text(), QString());
}

void TestTrunkType::continueButton_data()
{
    // The choice made, and the "TR" command Continue sends ("": not offered).
    QTest::addColumn<QString>("tb");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("command");
    QTest::newRow("no type") << "" << -1 << "" << -1 << "";
    QTest::newRow("EDACS") << "TB C EDACS" << 5 << "" << -1 << "TR C 6";
    QTest::newRow("Type 1") << "TB J TYPE1" << 0 << "" << -1 << "TR J 1";
    QTest::newRow("UHF, no base") << "TB A E2-UHF" << 3 << "" << 0 << "";
    QTest::newRow("UHF, base not a number") << "TB A E2-UHF" << 3 << "406,0125" << 0 << "";
    QTest::newRow("UHF, base zero") << "TB A E2-UHF" << 3 << "0" << 0 << "";
    QTest::newRow("UHF, base too large") << "TB A E2-UHF" << 3 << "10000" << 0 << "";
    QTest::newRow("UHF, no step") << "TB A E2-UHF" << 3 << "406.0125" << -1 << "";
    QTest::newRow("UHF first step") << "TB A E2-UHF" << 3 << "406.0125" << 0 << "TR A 4 04060125 0005";
    QTest::newRow("UHF last step") << "TB A E2-UHF" << 3 << " 450.5 " << 19 << "TR A 4 04505000 0100";
    QTest::newRow("VHF third step") << "TB B E2-VHF" << 4 << "151.0000" << 2 << "TR B 5 01510000 0375";
    QTest::newRow("VHF last step") << "TB B TYPE1" << 4 << "151" << 7 << "TR B 5 01510000 1000";
}

void TestTrunkType::continueButton()
{
    QFETCH(QString, tb);
    QFETCH(int, type);
    QFETCH(QString, base);
    QFETCH(int, step);
    QFETCH(QString, command);
    auto f = load(tb);
    f->Combo1->setListIndex(type);
    f->BFText->setText(base);
    f->Combo2->setListIndex(step);
    QCOMPARE(f->Command1->isEnabled(), !command.isEmpty());
    if (command.isEmpty()) {
        f->Command1_Click();   // also called directly: nothing happens
        QCOMPARE(sent(), QStringList());
        QVERIFY(f->isVisible());
        return;
    }
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QCOMPARE(sent(), (QStringList{"TB", "KEY13", command}));
    QVERIFY(!f->isVisible());
    QVERIFY(QApplication::overrideCursor());   // the upload goes on
}

void TestTrunkType::bankNotReported()
{
    auto f = load(QStringLiteral("TB A TYPE1"));
    f_.sim->setReply("TB", "");
    f->Command1->click();
    QCOMPARE(sent(), QStringList{"TB"});
    QVERIFY(f->isVisible());
    QVERIFY(f->Label2->text().contains(QStringLiteral("did not report the bank")));
    // Asked again once the scanner reports it.
    f_.sim->setReply("TB", "TB D TYPE1");
    f->Command1->click();
    QCOMPARE(sent(), (QStringList{"TB", "TB", "KEY13", "TR D 1"}));
    QVERIFY(!f->isVisible());
}

void TestTrunkType::modalWaitAnsweredByQueuedAction()
{
    f_.sim->setReply("TB", "TB E E2-800");
    QWidget owner;
    owner.setGeometry(300, 200, 500, 400);
    owner.show();
    bool answered = false;
    Qt::WindowModality modality = Qt::NonModal;
    QRect at;
    // Checked after the wait: a failed check in here would leave the window open and the wait running.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<Form3*>(w); f && f->isVisible()) {
                modality = f->windowModality();
                at = f->frameGeometry();
                f->Combo1->setListIndex(5);
                f->Command1->click();
                answered = true;
            }
        }
    });
    // A hang guard only: should the action miss the window, it is closed and the test fails.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form3*>(w); f && f->isVisible())
                f->close();
    });
    guard.start(60000);
    Form3::ShowModal(&owner);
    QVERIFY(answered);
    QCOMPARE(modality, Qt::ApplicationModal);
    // Opened on the window that asks, not in the screen's corner.
    QVERIFY2(owner.frameGeometry().contains(at.center()), qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
    QCOMPARE(sent(), (QStringList{"TB", "TB", "KEY13", "TR E 6"}));
}

KELMORA_TEST_MAIN(TestTrunkType)
#include "test_trunk_type.moc"
