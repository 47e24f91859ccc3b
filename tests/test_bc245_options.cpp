// The BC245XLT's baud rate box: its four rates, the question, the "TEST"
// probe at the new rate against a scanner that talks at one rate only, and
// the old rate restored when the scanner does not answer at the new one.
#include "support/consolefixture.h"
#include "support/testmain.h"

#include "console_bc245xlt/form2.h"
#include "link/settings.h"
#include "widgets/combobox.h"

#include <QLabel>

using namespace testing;

class TestBc245Options : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around every data row, so each row opens the console against
    // a fresh fixture.
    void init() { f_.setUp(); }
    void cleanup() { f_.tearDown(); }

    void baudRate_data();
    void baudRate();

private:
    ConsoleFixture f_;
};

void TestBc245Options::baudRate_data()
{
    QTest::addColumn<QString>("before");   // the stored rate the console starts at
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("scannerRate");   // 0: the scanner answers at any rate; -1: silent
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("asked");
    // A refused change or a working one shows only the question; a failed TEST adds the notice
    // that the old rate is back.
    const QStringList asked{kBaudQuestion};
    const QStringList restored{kBaudQuestion, kBaudRestored};
    QTest::newRow("19200, No") << "9600" << "19200" << int(Prompt::No) << 0 << "9600" << asked;
    QTest::newRow("the stored rate, No") << "9600" << "9600" << int(Prompt::No) << 0 << "9600" << asked;
    // silentFrom 1 silences the scanner from its first command, so TEST at 19200 gets no reply and
    // 9600 comes back.
    QTest::newRow("19200, Yes, a silent scanner") << "9600" << "19200" << int(Prompt::Yes) << -1 << "9600"
                                                  << restored;
    QTest::newRow("19200, Yes, the scanner talks at 9600") << "9600" << "19200" << int(Prompt::Yes) << 9600 << "9600"
                                                           << restored;
    QTest::newRow("2400, Yes, the scanner talks at 2400") << "9600" << "2400" << int(Prompt::Yes) << 2400 << "2400"
                                                          << asked;
    // The restored rate is the one read on open, 4800, not the 9600 that GetSetting falls back to.
    QTest::newRow("4800 restored, not the default") << "4800" << "19200" << int(Prompt::Yes) << 4800 << "4800"
                                                    << restored;
    QTest::newRow("back to 9600 from 19200") << "19200" << "9600" << int(Prompt::Yes) << 9600 << "9600" << asked;
}

void TestBc245Options::baudRate()
{
    QFETCH(QString, before);
    QFETCH(QString, chosen);
    QFETCH(int, answer);
    QFETCH(int, scannerRate);
    QFETCH(QString, after);
    QFETCH(QStringList, asked);
    // Stored before the console opens, so the box and the port settings checked next start from
    // it.
    SaveSetting("BC245", "Baudrate", before);
    auto* c = qobject_cast<Form2*>(f_.open(QStringLiteral("BC245")));
    QVERIFY(c);
    QCOMPARE(c->Combo1->currentText(), before);
    QCOMPARE(c->MSComm1.Settings(), before + ",n,8,1");
    sim::Faults f;
    if (scannerRate < 0)
        f.silentFrom = 1;
    else
        f.lineBaud = scannerRate;
    f_.sim->setFaults(f);
    f_.sim->clearCommands();
    c->Scantimer.start();

    // Queued before the pick, since the question is asked while the activated signal is handled.
    f_.prompts->answerNext(static_cast<Prompt::Answer>(answer));
    const int entry = c->Combo1->findText(chosen);
    QVERIFY(entry >= 0);
    c->Combo1->setCurrentIndex(entry);
    // setCurrentIndex alone does not emit activated, so the signal is raised here to run the
    // change as a pick would.
    emit c->Combo1->activated(entry);   // the user's pick

    QCOMPARE(f_.prompts->texts(), asked);
    QCOMPARE(f_.prompts->requests.first().title, QString("Confirm Baud Rate Change"));
    QCOMPARE(f_.prompts->requests.first().buttons, Prompt::YesNo);
    QCOMPARE(f_.prompts->requests.first().icon, Prompt::Question);
    if (asked.size() > 1) {
        QCOMPARE(f_.prompts->requests.last().title, QString("Scanner Not Responding"));
        QCOMPARE(f_.prompts->requests.last().icon, Prompt::Exclamation);
    }
    // The setting, the box and the port must agree on the rate kept; the port stays open and the
    // tick timer keeps running.
    QCOMPARE(GetSetting("BC245", "Baudrate", "9600"), after);
    QCOMPARE(c->Combo1->currentText(), after);
    QCOMPARE(c->MSComm1.Settings(), after + ",n,8,1");
    QVERIFY(c->MSComm1.PortOpen());
    QVERIFY(c->Scantimer.isActive());
    // Only a Yes sends the TEST probe; a No sends nothing at all.
    QCOMPARE(toQt(f_.sim->commands()), answer == Prompt::Yes ? QStringList{"TEST"} : QStringList());

    // A scanner at the rate kept answers the ticks from there on.
    if (scannerRate > 0 && after == QString::number(scannerRate)) {
        // Stopped so that only the one tick run here talks to the scanner.
        c->Scantimer.stop();
        f_.prompts->clear();
        f_.sim->clearCommands();
        c->runTick();
        QVERIFY(f_.prompts->requests.isEmpty());
        // SI is the tick's first command, and the frequency shows the scanner answered at the kept
        // rate.
        QCOMPARE(toQt(f_.sim->commands()).value(0), QString("SI"));
        QCOMPARE(c->Frequency->text(), QString("146.5200"));
    }
}

KELMORA_TEST_MAIN(TestBc245Options)
#include "test_bc245_options.moc"
