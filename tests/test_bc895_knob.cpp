// The BC895XLT tuning knob: the mouse buttons held on it, the key commands
// at the end of each tick, and the picture's position.
#include "test_bc895_fixture.h"
#include "support/testmain.h"

#include "widgets/panellabel.h"

#include <QFrame>

using namespace testing;

namespace {

// The knob commands of a tick: the only key commands a tick sends here.
QStringList knobCommands(const QStringList& tick)
{
    QStringList out;
    for (const QString& c : tick)
        if (c.startsWith("KEY"))
            out << c;
    return out;
}

} // namespace

class TestBc895Knob : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { f_.tearDown(); }

    void heldButtons_data();
    void heldButtons();
    void mouseOnTheKnob();
    void pictureWithNoPositionShown();
    void noStepAfterHandOver();

private:
    // The position shown: the one element of BFO shown (-1 for none or
    // several), BFOH following it.
    int position() const;

    Bc895Fixture f_;
    Form4* form_ = nullptr;
};

void TestBc895Knob::init()
{
    f_.setUp();
    form_ = f_.open();
    QVERIFY(form_);
}

int TestBc895Knob::position() const
{
    int at = -1;
    for (int k = 0; k < 13; ++k) {
        if (form_->BFO[k]->isHidden() != form_->BFOH[k]->isHidden())
            return -1;
        if (!form_->BFO[k]->isHidden()) {
            if (at >= 0)
                return -1;
            at = k;
        }
    }
    return at;
}

void TestBc895Knob::heldButtons_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("back");
    QTest::addColumn<QStringList>("perTick");
    QTest::addColumn<int>("afterThree");
    QTest::newRow("right in MD01") << "MD01" << true << false << QStringList{"KEY07"} << 3;
    QTest::newRow("right in MD00") << "MD00" << true << false << QStringList{"KEY01", "KEY07"} << 3;
    QTest::newRow("left wraps to 12") << "MD02" << false << true << QStringList{"KEY08"} << 10;
    QTest::newRow("both") << "MD01" << true << true << QStringList{"KEY07", "KEY08"} << 0;
    QTest::newRow("both in MD00") << "MD00" << true << true << QStringList{"KEY01", "KEY07", "KEY01", "KEY08"} << 0;
    QTest::newRow("none") << "MD00" << false << false << QStringList{} << 0;
}

void TestBc895Knob::heldButtons()
{
    QFETCH(QString, mode);
    QFETCH(bool, forward);
    QFETCH(bool, back);
    QFETCH(QStringList, perTick);
    QFETCH(int, afterThree);
    // The scanner keeps reporting the mode, whatever the keys do.
    f_.sim->setReply("MD", mode.toStdString());
    Module1::KnobForward = forward;
    Module1::KnobBack = back;
    QCOMPARE(position(), 0);
    if (forward != back) {
        QCOMPARE(knobCommands(f_.tick()), perTick);
        QCOMPARE(position(), forward ? 1 : 12);
        f_.tick();
        f_.tick();
    } else {
        for (int i = 0; i < 3; ++i)
            QCOMPARE(knobCommands(f_.tick()), perTick);
    }
    QCOMPARE(position(), afterThree);
    // The tick never clears the flags.
    QCOMPARE(Module1::KnobForward, forward);
    QCOMPARE(Module1::KnobBack, back);
}

void TestBc895Knob::mouseOnTheKnob()
{
    f_.setMode("MD01");
    PanelLabel* knob = form_->Label2;
    QTest::mousePress(knob, Qt::RightButton);
    QVERIFY(Module1::KnobForward && !Module1::KnobBack);
    QTest::mousePress(knob, Qt::MiddleButton);
    QTest::mouseRelease(knob, Qt::MiddleButton);
    QTest::mousePress(knob, Qt::LeftButton);
    QVERIFY(Module1::KnobForward && Module1::KnobBack);
    // Releasing the left button leaves the right one held.
    QTest::mouseRelease(knob, Qt::LeftButton);
    QVERIFY(Module1::KnobForward && !Module1::KnobBack);
    // Released away from the knob, the button still counts as released.
    QTest::mouseRelease(knob, Qt::RightButton, {}, QPoint(-40, -40));
    QVERIFY(!Module1::KnobForward);

    // A click between two ticks leaves no trace.
    QTest::mouseClick(knob, Qt::LeftButton);
    QTest::mousePress(knob, Qt::RightButton);
    QTest::mouseRelease(knob, Qt::RightButton);
    QCOMPARE(knobCommands(f_.tick()), QStringList{});
    QCOMPARE(position(), 0);
}

void TestBc895Knob::pictureWithNoPositionShown()
{
    f_.setMode("MD01");
    for (int k = 0; k < 13; ++k) {
        form_->BFO[k]->hide();
        form_->BFOH[k]->hide();
    }
    Module1::KnobForward = true;
    QCOMPARE(knobCommands(f_.tick()), QStringList{"KEY07"});
    for (int k = 0; k < 13; ++k)
        QVERIFY(form_->BFO[k]->isHidden());
}

void TestBc895Knob::noStepAfterHandOver()
{
    // A tick that hands over to the other console runs no knob step.
    f_.sim->setModel(sim::Model::BC245);
    Module1::KnobForward = true;
    const QStringList sent = f_.tick();
    QCOMPARE(sent.value(0), QString("SI"));
    QCOMPARE(knobCommands(sent), QStringList{});
    settle();
}

KELMORA_TEST_MAIN(TestBc895Knob)
#include "test_bc895_knob.moc"
