// The BC895XLT link settings and options: COM port options, the baud rate
// box with its question and probe, Connect after a timeout, speaker mute,
// skip, key beep and the display colour.
#include "test_bc895_fixture.h"
#include "support/testmain.h"

#include "widgets/combobox.h"
#include "widgets/panellabel.h"
#include "link/settings.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace testing;

namespace {
// The user clicks a check box (on its box).
// Counts the paintings of the widgets it watches.
struct PaintCounter : QObject {
    QHash<QObject*, int> count;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count[watched];
        return false;
    }
};

void tick(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// The user picks entry i of a combo box (also the one already shown).
void pick(ComboBox* box, int i)
{
    box->setCurrentIndex(i);
    emit box->activated(i);
}
} // namespace

class TestBc895Options : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { f_.tearDown(); }

    void comPortOptions();
    void baudRate_data();
    void baudRate();
    void timeoutThenConnect();
    void connect_data();
    void connect();
    void muteAndSkip();
    void keyBeepStored();
    void displayColour_data();
    void displayColour();

private:
    Bc895Fixture f_;
    Form4* form_ = nullptr;
};

void TestBc895Options::init()
{
    f_.setUp();
    form_ = f_.open();
    QVERIFY(form_);
}

void TestBc895Options::comPortOptions()
{
    auto com3 = startSim(sim::Model::BC895, 3);
    QVERIFY(com3);
    QTest::mouseClick(form_->Option3, Qt::LeftButton);
    QVERIFY(form_->Option3->isChecked());
    QVERIFY(f_.prompts->requests.isEmpty());
    QCOMPARE(form_->MSComm1.CommPort(), 3);
    QVERIFY(form_->MSComm1.PortOpen());
    QVERIFY(form_->Scantimer.isActive());
    QCOMPARE(GetSetting("Options", "COM", "unset"), QString("3"));
    form_->Scantimer.stop();
    form_->runTick();
    QCOMPARE(toQt(com3->commands()).first(), QString("SI"));   // the ticks now go to COM 3

    // A port that does not exist: the message, the setting kept, the port closed.
    qputenv("KELMORA_COM4", "/dev/kelmora-no-such-port");
    QTest::mouseClick(form_->Option4, Qt::LeftButton);
    QCOMPARE(f_.prompts->requests.size(), 1);
    const Prompt::Request q = f_.prompts->requests.first();
    QVERIFY2(q.text.startsWith("A communications error has occurred: ") && q.text.size() > 37, qPrintable(q.text));
    QCOMPARE(q.title, QString("COM Selection error"));
    QCOMPARE(q.icon, Prompt::Exclamation);
    QCOMPARE(GetSetting("Options", "COM", "unset"), QString("3"));
    QVERIFY(!form_->MSComm1.PortOpen());
    QVERIFY(!form_->Scantimer.isActive());   // as it was
}

void TestBc895Options::baudRate_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("the stored rate, No") << 1 << int(Prompt::No) << false << "9600" << QStringList{kBaudQuestion};
    QTest::newRow("4800, No") << 0 << int(Prompt::No) << false << "9600" << QStringList{kBaudQuestion};
    QTest::newRow("4800, Yes, the scanner answers") << 0 << int(Prompt::Yes) << false << "4800" << QStringList{kBaudQuestion};
    QTest::newRow("4800, Yes, a silent scanner") << 0 << int(Prompt::Yes) << true << "9600"
                                                  << QStringList{kBaudQuestion, kBaudRestored};
}

void TestBc895Options::baudRate()
{
    QFETCH(int, entry);
    QFETCH(int, answer);
    QFETCH(bool, silent);
    QFETCH(QString, stored);
    QFETCH(QStringList, asked);
    form_->Scantimer.start();
    f_.prompts->answerNext(static_cast<Prompt::Answer>(answer));
    if (silent) {
        sim::Faults quiet;
        quiet.silentFrom = 1;
        f_.sim->setFaults(quiet);
    }
    pick(form_->Combo4, entry);
    QCOMPARE(f_.prompts->texts(), asked);
    QCOMPARE(f_.prompts->requests.first().title, QString("Confirm Baud Rate Change"));
    QCOMPARE(f_.prompts->requests.first().buttons, Prompt::YesNo);
    if (asked.size() > 1)
        QCOMPARE(f_.prompts->requests.last().title, QString("Scanner Not Responding"));
    QCOMPARE(GetSetting("BC895", "Baudrate", "9600"), stored);
    QCOMPARE(form_->Combo4->currentText(), stored);
    QCOMPARE(form_->MSComm1.Settings(), stored + ",n,8,1");
    QVERIFY(form_->MSComm1.PortOpen());
    QVERIFY(form_->Scantimer.isActive());
    QCOMPARE(toQt(f_.sim->commands()).contains("TEST"), answer == Prompt::Yes);
}

void TestBc895Options::timeoutThenConnect()
{
    f_.setMode("MD01");
    f_.tick();
    form_->Check6->setChecked(true);
    form_->Scantimer.start();
    sim::Faults quiet;
    quiet.silentFrom = 1;
    f_.sim->setFaults(quiet);
    f_.tick();
    // One message; the rest of the tick ran on the closed port at once.
    QCOMPARE(f_.prompts->texts(), QStringList{kNotResponding});
    QCOMPARE(toQt(f_.sim->commands()), QStringList{"SI"});
    QVERIFY(!form_->Scantimer.isActive());
    QVERIFY(!form_->MSComm1.PortOpen());
    QVERIFY(!form_->Check6->isChecked());
    QCOMPARE(form_->mode->text(), QString());
    QCOMPARE(form_->Frequency->text(), QString("146.5200"));   // the display keeps what it showed

    // With the timer stopped the baud box only moves its selection.
    f_.prompts->clear();
    pick(form_->Combo4, 0);
    QVERIFY(f_.prompts->requests.isEmpty());
    QCOMPARE(GetSetting("BC895", "Baudrate", "9600"), QString("9600"));
    QVERIFY(!form_->MSComm1.PortOpen());

    // Connect: the port and the polling are back.
    f_.sim->clearFaults();
    QTest::mouseClick(form_->Command3, Qt::LeftButton);
    QVERIFY(form_->MSComm1.PortOpen() && form_->Scantimer.isActive());
    form_->Scantimer.stop();
    QCOMPARE(f_.tick().first(), QString("SI"));
    QCOMPARE(form_->mode->text(), QString("MD01"));
    form_->Scantimer.start();
    f_.prompts->answerNext(Prompt::No);
    pick(form_->Combo4, 0);
    QCOMPARE(f_.prompts->texts(), QStringList{kBaudQuestion});
}

void TestBc895Options::connect_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("port closed") << false;
    QTest::newRow("port open") << true;
}

void TestBc895Options::connect()
{
    QFETCH(bool, open);
    form_->MSComm1.setPortOpen(open);
    QTest::mouseClick(form_->Command3, Qt::LeftButton);
    QVERIFY(form_->MSComm1.PortOpen());
    QVERIFY(form_->Scantimer.isActive());
    QVERIFY(f_.prompts->requests.isEmpty());
}

void TestBc895Options::muteAndSkip()
{
    tick(form_->Check6);
    tick(form_->Check6);
    tick(form_->chkSkip);
    tick(form_->chkSkip);
    QCOMPARE(toQt(f_.sim->commands()), (QStringList{"MUN", "MUA", "KEY09"}));
}

void TestBc895Options::keyBeepStored()
{
    tick(form_->chkKeyBeep);
    QCOMPARE(GetSetting("Options", "Keybeep", "unset"), QString("0"));
    tick(form_->chkKeyBeep);
    QCOMPARE(GetSetting("Options", "Keybeep", "unset"), QString("1"));
    QVERIFY(f_.sim->commands().empty());
}

void TestBc895Options::displayColour_data()
{
    QTest::addColumn<QColor>("chosen");   // invalid: the dialog was cancelled
    QTest::addColumn<long>("colour");
    QTest::newRow("red") << QColor(255, 0, 0) << 255L;
    QTest::newRow("blue-green") << QColor(0, 0x80, 0xFF) << 0xFF8000L;
    QTest::newRow("black leaves the display") << QColor(0, 0, 0) << 8454143L;
    QTest::newRow("cancelled") << QColor() << 8454143L;
}

void TestBc895Options::displayColour()
{
    QFETCH(QColor, chosen);
    QFETCH(long, colour);
    QList<Prompt::Request> asked;
    Prompt::setResponder([&](const Prompt::Request& q) {
        asked << q;
        Prompt::Reply r;
        r.color = chosen;
        return r;
    });
    QTest::mouseDClick(form_->Label1, Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().kind, Prompt::Request::Color);
    QCOMPARE(asked.first().color, QColor(0xFF, 0xFF, 0x80));   // starts from the display's colour
    QCOMPARE(form_->BackColor(), colour);
    QCOMPARE(GetSetting("Colors", "Backcolor", "unset"), QString::number(colour));

    // The lines that change while the scanner runs fill their own background,
    // in the display's colour as it now is; a new text repaints its line
    // alone, not the display's rounded border and the panel beneath.
    const QColor display(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();   // the new colour painted
    PaintCounter painted;
    for (QWidget* w : {static_cast<QWidget*>(form_->Label1), form_->findChild<QWidget*>("FrontPanel")})
        w->installEventFilter(&painted);
    const QList<QLabel*> lines{form_->Channel, form_->Frequency, form_->Alpha};
    for (QLabel* line : lines) {
        line->installEventFilter(&painted);
        line->setText(line->text() + "1");
    }
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    for (QLabel* line : lines)
        QVERIFY2(painted.count.value(line) > 0, qPrintable(line->objectName()));
    QCOMPARE(painted.count.value(form_->Label1), 0);
    QCOMPARE(painted.count.value(form_->findChild<QWidget*>("FrontPanel")), 0);
    const QImage window = form_->grab().toImage();
    for (QLabel* line : lines)
        QCOMPARE(window.pixelColor(line->mapTo(form_, QPoint(1, 1))), display);

    // A double click anywhere on the display reaches it.
    asked.clear();
    QTest::mouseDClick(form_->Frequency, Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
}

KELMORA_TEST_MAIN(TestBc895Options)
#include "test_bc895_options.moc"
