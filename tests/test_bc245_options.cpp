// The BC245XLT's baud rate box: its four rates, the question, the "TEST"
// probe at the new rate against a scanner that talks at one rate only, and
// the old rate restored when the scanner does not answer at the new one.
#include "support/fixtures.h"
#include "support/testmain.h"

#include "console_bc245xlt/form2.h"
#include "consoles.h"
#include "link/settings.h"
#include "widgets/combobox.h"

#include <QLabel>

using namespace testing;

namespace {
const QString kBaudQuestion = QStringLiteral(
    "This setting should only be changed if you are unable to connect to your scanner. "
    "The setting should match the baudrate of your scanner. Do you wish to continue?");
const QString kBaudRestored = QStringLiteral(
    "Your scanner is not responding. Your previous settings will be restored. If you are having problems "
    "connecting your scanner, you should determine it's baudrate per the instructions in your scanner's users manual.");
} // namespace

class TestBc245Options : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterConsoles(); }
    void init();
    void cleanup();

    void baudRate_data();
    void baudRate();

private:
    std::unique_ptr<PromptRecorder> prompts_;
    std::unique_ptr<sim::ScannerSim> sim_;
};

void TestBc245Options::init()
{
    resetProgram();
    setSearchListPresent(true);
    prompts_ = std::make_unique<PromptRecorder>();
    sim_ = startSim(sim::Model::BC245);
    QVERIFY(sim_);
}

void TestBc245Options::cleanup()
{
    prompts_.reset();
    resetProgram();
    sim_.reset();
}

void TestBc245Options::baudRate_data()
{
    QTest::addColumn<QString>("before");   // the stored rate the console starts at
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("scannerRate");   // 0: the scanner answers at any rate; -1: silent
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("asked");
    const QStringList asked{kBaudQuestion};
    const QStringList restored{kBaudQuestion, kBaudRestored};
    QTest::newRow("19200, No") << "9600" << "19200" << int(Prompt::No) << 0 << "9600" << asked;
    QTest::newRow("the stored rate, No") << "9600" << "9600" << int(Prompt::No) << 0 << "9600" << asked;
    QTest::newRow("19200, Yes, a silent scanner") << "9600" << "19200" << int(Prompt::Yes) << -1 << "9600"
                                                  << restored;
    QTest::newRow("19200, Yes, the scanner talks at 9600") << "9600" << "19200" << int(Prompt::Yes) << 9600 << "9600"
                                                           << restored;
    QTest::newRow("2400, Yes, the scanner talks at 2400") << "9600" << "2400" << int(Prompt::Yes) << 2400 << "2400"
                                                          << asked;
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
    SaveSetting("BC245", "Baudrate", before);
    auto* c = openConsole<Form2>(QStringLiteral("BC245"));
    QVERIFY(c);
    QCOMPARE(c->Combo1->currentText(), before);
    QCOMPARE(c->MSComm1.Settings(), before + ",n,8,1");
    prompts_->clear();
    sim::Faults f;
    if (scannerRate < 0)
        f.silentFrom = 1;
    else
        f.lineBaud = scannerRate;
    sim_->setFaults(f);
    sim_->clearCommands();
    c->Scantimer.start();

    prompts_->answerNext(static_cast<Prompt::Answer>(answer));
    const int entry = c->Combo1->findText(chosen);
    QVERIFY(entry >= 0);
    c->Combo1->setCurrentIndex(entry);
    emit c->Combo1->activated(entry);   // the user's pick

    QCOMPARE(prompts_->texts(), asked);
    QCOMPARE(prompts_->requests.first().title, QString("Confirm Baud Rate Change"));
    QCOMPARE(prompts_->requests.first().buttons, Prompt::YesNo);
    QCOMPARE(prompts_->requests.first().icon, Prompt::Question);
    if (asked.size() > 1) {
        QCOMPARE(prompts_->requests.last().title, QString("Scanner Not Responding"));
        QCOMPARE(prompts_->requests.last().icon, Prompt::Exclamation);
    }
    QCOMPARE(GetSetting("BC245", "Baudrate", "9600"), after);
    QCOMPARE(c->Combo1->currentText(), after);
    QCOMPARE(c->MSComm1.Settings(), after + ",n,8,1");
    QVERIFY(c->MSComm1.PortOpen());
    QVERIFY(c->Scantimer.isActive());
    QCOMPARE(toQt(sim_->commands()), answer == Prompt::Yes ? QStringList{"TEST"} : QStringList());

    // A scanner at the rate kept answers the ticks from there on.
    if (scannerRate > 0 && after == QString::number(scannerRate)) {
        c->Scantimer.stop();
        prompts_->clear();
        sim_->clearCommands();
        c->runTick();
        QVERIFY(prompts_->requests.isEmpty());
        QCOMPARE(toQt(sim_->commands()).value(0), QString("SI"));
        QCOMPARE(c->Frequency->text(), QString("146.5200"));
    }
}

KELMORA_TEST_MAIN(TestBc245Options)
#include "test_bc245_options.moc"
