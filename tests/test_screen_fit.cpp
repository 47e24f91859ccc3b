// Windows that change their size while they are shown, on a screen of
// 1366 x 768 pixels: the search skip memory and trunking system type
// windows, which grow by their notes, stay on the screen whole; the consoles
// keep their height whatever their status line says.
#include "support/consolefixture.h"
#include "support/testmain.h"

#include "checklist.h"
#include "dialogs/dialoghost.h"
#include "dialogs/form3.h"
#include "dialogs/frmlockouts.h"
#include "files/frequencyfile.h"
#include "link/module1.h"
#include "link/settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

using namespace testing;

namespace {

const QRect kScreen(0, 0, 1366, 768);

QString where(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a control stands on the screen.
QRect onScreen(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { f_.setUp(); }
    void cleanup() { f_.tearDown(); }

    void skipMemoryGrowsWithinTheScreen_data();
    void skipMemoryGrowsWithinTheScreen();
    void trunkTypeNoteShowsWithinTheScreen_data();
    void trunkTypeNoteShowsWithinTheScreen();
    void longNoteKeepsTheConsoleHeight_data();
    void longNoteKeepsTheConsoleHeight();

private:
    // The console of `model` opened as the start-up opens it and shown; its frame on the screen.
    QRect showConsole(const QString& model);

    ConsoleFixture f_;
};

void TestScreenFit::initTestCase()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->availableGeometry() != kScreen)
        QSKIP("the screen's size is set only where the tests run headless");
}

QRect TestScreenFit::showConsole(const QString& model)
{
    ConsoleWindow* c = f_.open(model);
    if (!c)
        return QRect();
    c->show();
    if (!QTest::qWaitForWindowExposed(c, kWindowWaitMs))
        return QRect();
    settle();
    return c->frameGeometry();
}

void TestScreenFit::skipMemoryGrowsWithinTheScreen_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("silentAt");   // the command of "Done" the scanner does not answer
    QTest::addColumn<int>("dpi");            // as the desktop's font size stands for it
    QTest::newRow("BC895XLT talkgroup IDs, 168 dpi") << "BC895" << "MD08" << "ILR 4816" << 168;
    QTest::newRow("BC245XLT frequencies, 168 dpi") << "BC245" << "MD03" << "SS01545700" << 168;
    // More text than the window's column holds within the screen's height.
    QTest::newRow("BC245XLT frequencies, 288 dpi") << "BC245" << "MD03" << "SS01545700" << 288;
}

void TestScreenFit::skipMemoryGrowsWithinTheScreen()
{
    // The scanner stops answering while "Done" writes the list back: the
    // note that says so grows the window, which keeps its whole frame on the
    // screen, its buttons, its list and its texts shown whole.
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, silentAt);
    QFETCH(int, dpi);
    const DesktopFontSize fontSize(QApplication::font().pointSizeF() * dpi / 96);
    QVERIFY(!showConsole(model).isEmpty());
    ConsoleWindow* console = f_.console;
    Module1::Mode = mode;
    console->mode->setText(mode);
    f_.sim->setMode(mode.toStdString());
    QPointer<frmLockouts> w = frmLockouts::Open();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w, kWindowWaitMs));
    const QRect room = w->screen()->availableGeometry();
    QCOMPARE(room, kScreen);
    const QRect before = w->frameGeometry();
    QVERIFY2(room.contains(before), qPrintable(where(before)));

    breakReply(*f_.sim, silentAt.toStdString(), 1, "silent");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    settle();
    QCOMPARE(f_.prompts->texts(), QStringList{kNotResponding});
    QVERIFY(w && w->isVisible());
    QVERIFY(w->Label2->isVisibleTo(w));
    QVERIFY2(w->Label2->text().contains("so Done stopped there"), qPrintable(w->Label2->text()));

    const QRect frame = w->frameGeometry();
    QVERIFY2(frame.height() > before.height(), qPrintable(where(frame)));
    QVERIFY2(room.contains(frame), qPrintable(where(frame)));
    QList<QRect> placed;
    for (QWidget* c : QList<QWidget*>{w->List1, w->Label1, w->Label2, w->Command1, w->Command2}) {
        const QRect at = onScreen(c);
        QVERIFY2(room.contains(at), qPrintable(c->objectName() + ": " + where(at)));
        QVERIFY2(w->geometry().contains(at), qPrintable(c->objectName() + ": " + where(at)));
        for (const QRect& other : placed)
            QVERIFY2(!at.intersects(other), qPrintable(c->objectName()));
        placed << at;
    }
    // Still a list to tick entries in.
    QVERIFY(w->List1->height() >= 3 * w->List1->sizeHintForRow(0));
    for (QLabel* l : {w->Label1, w->Label2}) {
        const QRect needed = l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap | int(l->alignment()),
                                                           l->text());
        QVERIFY2(l->contentsRect().height() >= needed.height() && l->contentsRect().width() >= needed.width(),
                 qPrintable(l->objectName()));
    }
}

void TestScreenFit::trunkTypeNoteShowsWithinTheScreen_data()
{
    QTest::addColumn<int>("dpi");   // as the desktop's font size stands for it
    QTest::newRow("96 dpi") << 96;
    QTest::newRow("168 dpi") << 168;
}

void TestScreenFit::trunkTypeNoteShowsWithinTheScreen()
{
    // The scanner does not report the bank being programmed: the note that
    // says so shows whole, the window grown for it, and the window stays on
    // the screen though it stood at the screen's bottom edge.
    QFETCH(int, dpi);
    const DesktopFontSize fontSize(QApplication::font().pointSizeF() * dpi / 96);
    QVERIFY(!showConsole("BC245").isEmpty());
    f_.sim->setReply("TB", "TB A TYPE1");
    QPointer<Form3> w = new Form3(f_.console);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowFlag(Qt::Window);
    w->Form_Load();
    DialogHost::PlaceOver(w, f_.console);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, kWindowWaitMs));
    w->move(w->frameGeometry().left(), kScreen.bottom() + 1 - w->frameGeometry().height());
    const QRect before = w->frameGeometry();
    QVERIFY2(kScreen.contains(before), qPrintable(where(before)));

    f_.sim->setReply("TB", "");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    settle();
    QVERIFY(w && w->isVisible());
    QLabel* note = w->Label2;
    QVERIFY2(note->text().contains("did not report the bank"), qPrintable(note->text()));
    QVERIFY2(note->height() >= note->heightForWidth(note->width()),
             qPrintable(QString("%1 < %2").arg(note->height()).arg(note->heightForWidth(note->width()))));
    const QRect frame = w->frameGeometry();
    QVERIFY2(kScreen.contains(frame), qPrintable(where(frame)));
    for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(w->geometry().contains(onScreen(c)), qPrintable(c->objectName()));
    w->close();
}

void TestScreenFit::longNoteKeepsTheConsoleHeight_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("pathLength");   // of the damaged last frequency file
    for (const char* model : {"BC895", "BC245"})
        for (int length : {35, 140, 250})
            QTest::addRow("%s, a path of %d characters", model, length) << QString(model) << length;
}

void TestScreenFit::longNoteKeepsTheConsoleHeight()
{
    // The note on a last frequency file that could not be read whole names
    // its path: however long, it keeps to one line of the status line, and
    // shows whole as the line's tooltip; what the line cannot hold is cut
    // from the middle of the path, so that the program's own words show
    // whole. The console opens as tall as without a note, within the screen.
    QFETCH(QString, model);
    QFETCH(int, pathLength);
    const QRect plain = showConsole(model);
    QVERIFY(!plain.isEmpty());
    f_.tearDown();
    f_.setUp();

    QTemporaryDir dir(QDir::tempPath() + "/kf-XXXXXX");
    QVERIFY(dir.isValid());
    const QString path = dir.path() + '/' + QString(qMax(1, pathLength - int(dir.path().size()) - 5), 'd') + ".kff";
    QByteArray bytes = FrequencyFile::Serialize(FrequencyFile::Image());
    bytes.chop(bytes.size() - bytes.lastIndexOf('\n', bytes.size() - 2) - 1);   // one line short
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(bytes) == bytes.size());
    }
    SaveSetting(model, "LastFreqFile", path);
    const QRect frame = showConsole(model);
    ConsoleWindow& c = *f_.console;
    const QString note = c.statusNote();
    const QString shownPath = QDir::toNativeSeparators(path);
    const QString words =
        QStringLiteral(" was read only in part (line 1300 is missing); the rest of the memory is left empty.");
    QCOMPARE(note, shownPath + words);

    QCOMPARE(frame.size(), plain.size());
    QVERIFY2(kScreen.contains(frame), qPrintable(where(frame)));
    QVERIFY2(frame.height() <= 700, qPrintable(where(frame)));

    auto* label = c.findChild<QLabel*>("StatusNote");
    QVERIFY(label && label->isVisible());
    QCOMPARE(label->toolTip(), note);
    const auto shownOnOneLine = [&](const char* when) {
        const QFontMetrics fm = label->fontMetrics();
        const int room = label->contentsRect().width();
        const QString shown = label->text();
        QVERIFY2(fm.horizontalAdvance(shown) <= room, when);
        QVERIFY2(label->contentsRect().height() >= fm.height(), when);
        QVERIFY2(c.rect().contains(QRect(label->mapTo(&c, QPoint(0, 0)), label->size())), when);
        if (fm.horizontalAdvance(note) <= room) {
            QVERIFY2(shown == note, when);
            return;
        }
        // The path shortened in its middle: its beginning and its file's
        // name are shown, and the words after it whole.
        QVERIFY2(shown.endsWith(words), qPrintable(shown));
        const QString pathShown = shown.chopped(words.size());
        QVERIFY2(pathShown.startsWith(shownPath.left(8)) && pathShown.endsWith(shownPath.right(8))
                     && pathShown.contains(QChar(0x2026)) && pathShown.size() < shownPath.size(),
                 qPrintable(shown));
        // As much of the path as the line holds.
        QVERIFY2(fm.horizontalAdvance(shown) > room - 3 * fm.averageCharWidth(), qPrintable(shown));
    };
    shownOnOneLine("as the console opened");

    // Wider, the line shows more of the note; the height stays.
    const QString narrow = label->text();
    c.resize(kScreen.width() - (frame.width() - c.width()), c.height());
    settle();
    QCOMPARE(c.frameGeometry().height(), frame.height());
    shownOnOneLine("widened");
    QVERIFY(label->text().size() >= narrow.size());
}

KELMORA_TEST_MAIN_ON_SCREEN(TestScreenFit, 1366, 768)
#include "test_screen_fit.moc"
