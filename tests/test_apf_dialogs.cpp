// The APF windows driven as a user drives them: export from the channel grid
// to a file byte for byte, the next channel proposed from the file, the start
// channel box, import into the grid with its channel and selection errors,
// bad records, a 300-channel round trip, and the menus that open both
// windows from either console.
#include "support/fifo.h"
#include "support/fixtures.h"
#include "support/testmain.h"

#include "checklist.h"
#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "consoles.h"
#include "dialogs/dialoghost.h"
#include "dialogs/form7.h"
#include "dialogs/form8.h"
#include "files/apffile.h"
#include "flexgrid.h"
#include "gridlayout.h"
#include "link/module1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <deque>

using namespace testing;

// Every test starts on a new BC895XLT console over the simulator, with a responder that answers
// file dialogs from files_. requests_ records every prompt, so that messages() can check what the
// user was told.
class TestApfDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // export
    void exportIsByteExact();
    void proposesNextChannel_data();
    void proposesNextChannel();
    void cancelledDialogLeavesExportOff();
    void startBoxTakesDigitsOnly();
    void exportFailureIsSaid();
    void exportFromAFileAtTheBound_data();
    void exportFromAFileAtTheBound();
    void exportKeepsToTheReadersBounds_data();
    void exportKeepsToTheReadersBounds();
    void exportRefusesWhatTheImportCannotReadBack_data();
    void exportRefusesWhatTheImportCannotReadBack();
    void captionShowsWhole_data();
    void captionShowsWhole();
    void fifoIsRefusedAtOnce();
    // import
    void importChannelChecks_data();
    void importChannelChecks();
    void importNothingTicked();
    void importFillsConsecutiveRows();
    void importSkipsBadRecords();
    void secondFileReplacesList();
    void hugeFileRefusedQuickly();
    void fileChangedBeforeImport();
    void roundTripOf300Channels();
    // menus
    void menusOpenBothWindows_data();
    void menusOpenBothWindows();

private:
    // Answers file dialogs with the queued names ("" = cancel) and message
    // boxes with OK, recording every request.
    void answerPrompts();
    QString path(const QString& name) const { return dir_.filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes);
    QByteArray readFile(const QString& name) const;
    Form8* openExport(const QString& file);
    Form7* openImport(const QString& file);
    void setChannel(int row, const QString& f, const QString& delay, const QString& lockout, const QString& tag);
    QStringList messages() const;

    QTemporaryDir dir_;
    std::unique_ptr<PromptRecorder> recorder_;
    std::unique_ptr<sim::ScannerSim> sim_;
    QList<Prompt::Request> requests_;
    std::deque<QString> files_;
    ConsoleWindow* console_ = nullptr;
};

void TestApfDialogs::initTestCase()
{
    RegisterConsoles();
}

// The responder is installed before the console opens, so that any prompt raised during the
// opening is answered. requests_ is cleared last, so each test sees only its own prompts.
void TestApfDialogs::init()
{
    resetProgram();
    setSearchListPresent(true);
    recorder_ = std::make_unique<PromptRecorder>();
    answerPrompts();
    sim_ = startSim(sim::Model::BC895);
    QVERIFY(sim_);
    console_ = openConsole(QStringLiteral("BC895"));
    QVERIFY(console_);
    requests_.clear();
}

// files_ is emptied so that a name a test queued but never used isn't handed to the next test's
// dialog.
void TestApfDialogs::cleanup()
{
    console_ = nullptr;
    recorder_.reset();
    resetProgram();
    sim_.reset();
    files_.clear();
}

// An empty queue and a queued empty QString give the same default reply, which the windows take as
// a cancel. Prompts of any other kind also get the default reply.
void TestApfDialogs::answerPrompts()
{
    Prompt::setResponder([this](const Prompt::Request& q) {
        requests_.append(q);
        Prompt::Reply r;
        if (q.kind == Prompt::Request::FileOpen || q.kind == Prompt::Request::FileSave) {
            if (!files_.empty()) {
                r.text = files_.front();
                files_.pop_front();
            }
        }
        return r;
    });
}

// Truncate lets a test rewrite a file within the same test (fileChangedBeforeImport does). A
// failed QVERIFY here returns from this helper only; the test is still marked as failed.
void TestApfDialogs::writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(path(name));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A missing or unreadable file gives an empty array, so a comparison with the expected bytes fails
// instead of stopping the run.
QByteArray TestApfDialogs::readFile(const QString& name) const
{
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The name is queued before Open() because the window asks for its file as it opens. An empty name
// queues a cancel.
Form8* TestApfDialogs::openExport(const QString& file)
{
    files_.push_back(file.isEmpty() ? QString() : path(file));
    return Form8::Open();
}

Form7* TestApfDialogs::openImport(const QString& file)
{
    files_.push_back(file.isEmpty() ? QString() : path(file));
    return Form7::Open();
}

// Writes only the frequency, delay, lockout and alpha columns; every other column of the row keeps
// its text.
void TestApfDialogs::setChannel(int row, const QString& f, const QString& delay, const QString& lockout,
                                const QString& tag)
{
    MSFlexGrid& g = *console_->MSFlexGrid1;
    g.setTextMatrix(row, ChCol_Frequency, f);
    g.setTextMatrix(row, ChCol_Delay, delay);
    g.setTextMatrix(row, ChCol_Lockout, lockout);
    g.setTextMatrix(row, ChCol_Alpha, tag);
}

// The title and text are joined with ": ", so an import failure reads "Import Error: The following
// error ...".
QStringList TestApfDialogs::messages() const
{
    QStringList out;
    for (const Prompt::Request& q : requests_)
        if (q.kind == Prompt::Request::Message)
            out << q.title + ": " + q.text;
    return out;
}

namespace {
// One APF record: a leading quoted blank, then channel, frequency, mode, delay, lockout and tag,
// every field quoted, ending in CRLF. For example, line("5", "120.0000", "am ", "d", " ", "Tower")
// gives " ","5","120.0000","am ","d"," ","Tower" with each field in double quotes, followed by
// CRLF.
QByteArray line(const char* ch, const char* f, const char* mode, const char* d, const char* l, const char* tag)
{
    return QByteArray("\" \",\"") + ch + "\",\"" + f + "\",\"" + mode + "\",\"" + d + "\",\"" + l + "\",\"" + tag
        + "\"\r\n";
}
// The full text of the import's error prompt around the error's description, as messages() reports
// it.
QString importError(const QString& description)
{
    return "Import Error: The following error occurred while import this apf file: " + description
        + ". This file may be corrupt, or not a standard APF file.";
}
} // namespace

// --- export ---------------------------------------------------------------------

void TestApfDialogs::exportIsByteExact()
{
    // The rows cover both modes, every delay and lockout combination, an empty tag, and a
    // frequency of 0.0000 with empty flags.
    setChannel(2, "120.0000", "X", " ", "Tower");
    setChannel(7, "108.0000", " ", "X", "Edge low");
    setChannel(9, "300.0000", "X", "X", "");
    setChannel(10, "400.0000", " ", " ", "Edge high");
    setChannel(11, "137.0000", " ", " ", "Air top");
    setChannel(12, "0.0000", "", "", "");
    setChannel(13, "155.1600", " ", " ", "Fire");
    Form8* w = openExport("out.apf");
    QVERIFY(w);
    // The list always holds all 300 grid rows, each shown as "row frequency-tag"; index 1 is row
    // 2.
    QCOMPARE(w->List1->ListCount(), 300);
    QCOMPARE(w->List1->List(1), QString("2 120.0000-Tower"));
    QCOMPARE(w->Text1->text(), QString("1"));   // a new file starts at 1
    QVERIFY(w->Command3->isEnabled());
    QVERIFY2(w->windowTitle().startsWith("Export APF File - /") && w->windowTitle().endsWith("/out.apf"),
             qPrintable(w->windowTitle()));

    w->Text1->setText("5");
    // A list index is the grid row minus 1.
    for (int row : {2, 7, 9, 10, 11, 12, 13})
        w->List1->setSelected(row - 1, true);
    // Exporting must leave the scan list's unsaved-changes flag exactly as it found it.
    const bool dirtyBefore = Module1::ScanlistDirty;
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle();
    QVERIFY(!DialogHost::Find("Form8"));
    // The start channel 5 numbers the seven records 5 to 11 in row order. An "X" becomes "d" or
    // "l", and a blank or empty flag becomes " ". Row 12's empty flags export as " ".
    QCOMPARE(readFile("out.apf"), line("5", "120.0000", "am ", "d", " ", "Tower")
                                      + line("6", "108.0000", "nfm", " ", "l", "Edge low")
                                      + line("7", "300.0000", "am ", "d", "l", "")
                                      + line("8", "400.0000", "nfm", " ", " ", "Edge high")
                                      + line("9", "137.0000", "nfm", " ", " ", "Air top")
                                      + line("10", "0.0000", "nfm", " ", " ", "")
                                      + line("11", "155.1600", "nfm", " ", " ", "Fire"));
    QCOMPARE(Module1::ScanlistDirty, dirtyBefore);
    QVERIFY(messages().isEmpty());

    // A second export appends after what the file holds, numbered on.
    w = openExport("out.apf");
    // 12 is one past the last channel, 11, that the file now holds.
    QCOMPARE(w->Text1->text(), QString("12"));
    // Ticks index 1 only, row 2, which the export appends as channel 12.
    w->List1->setSelected(1, true);
    w->Command3_Click();
    QVERIFY(readFile("out.apf").endsWith(line("11", "155.1600", "nfm", " ", " ", "Fire")
                                         + line("12", "120.0000", "am ", "d", " ", "Tower")));
}

// A null array means no file; an empty but non-null one means an empty file.
void TestApfDialogs::proposesNextChannel_data()
{
    QTest::addColumn<QByteArray>("file");      // empty: no file
    QTest::addColumn<QString>("proposed");
    QTest::newRow("no file") << QByteArray() << "1";
    QTest::newRow("empty file") << QByteArray("") << "1";
    QTest::newRow("last channel 12") << line("3", "150.0", "nfm", " ", " ", "") + line("12", "151.0", "nfm", " ", " ", "")
                                     << "13";
    // The junk line isn't a record, so the last record, channel 12, gives 13.
    QTest::newRow("a bad last line is no record")
        << line("12", "151.0", "nfm", " ", " ", "") + "\"junk\",\"40\"\r\n" << "13";
    // A last channel that isn't a number leaves the box at the 7 the test typed.
    QTest::newRow("last channel no number: unchanged") << line("x", "151.0", "nfm", " ", " ", "") << "7";
    // The export writes an empty or odd frequency as it stands; such a record
    // still holds its channel.
    QTest::newRow("last frequency empty") << line("13", "151.0", "nfm", " ", " ", "") + line("14", "", "nfm", " ", " ", "")
                                          << "15";
    QTest::newRow("last frequency no number") << line("13", "151.0", "nfm", " ", " ", "")
                                                     + line("14", "abc", "nfm", " ", " ", "") << "15";
}

// The window opens cancelled and the box is set to 7, so that a row which proposes nothing shows
// 7. Command1 then chooses next.apf, and the proposal is read from that file.
void TestApfDialogs::proposesNextChannel()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, proposed);
    Form8* w = openExport("");   // cancelled: nothing proposed yet
    QVERIFY(w);
    w->Text1->setText("7");
    // Removed first so that the "no file" row really finds none, whatever an earlier row wrote.
    QFile::remove(path("next.apf"));
    if (!file.isNull())
        writeFile("next.apf", file);
    files_.push_back(path("next.apf"));
    w->Command1_Click();
    QCOMPARE(w->Text1->text(), proposed);
    QVERIFY(w->Command3->isEnabled());
    QCOMPARE(QFile::exists(path("next.apf")), !file.isNull());   // choosing creates nothing
}

// Cancelled at the opening: Export Now stays off and the title names no file. The one request
// shows the dialog's title and filter, and an empty default.
void TestApfDialogs::cancelledDialogLeavesExportOff()
{
    Form8* w = openExport("");
    QVERIFY(w);
    QVERIFY(!w->Command3->isEnabled());
    QCOMPARE(w->windowTitle(), QString("Export APF File"));
    QCOMPARE(requests_.size(), 1);
    QCOMPARE(requests_[0].title, QString("Select APF File"));
    QCOMPARE(requests_[0].filter, QString("APF Files (*.apf)"));
    QCOMPARE(requests_[0].defaultText, QString());

    // Choosing later enables it; cancelling after that keeps the name chosen.
    files_.push_back(path("later.apf"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QVERIFY(w->Command3->isEnabled());
    files_.push_back(QString());
    w->Command1_Click();
    // The second dialog is offered the earlier choice as its default, and the cancel keeps that
    // choice as the FileName.
    QCOMPARE(requests_.last().defaultText, path("later.apf"));
    QCOMPARE(w->CommonDialog1.FileName, path("later.apf"));

    // Command4 closes the window, and the chosen file is never created.
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    settle();
    QVERIFY(!DialogHost::Find("Form8"));
    QVERIFY(!QFile::exists(path("later.apf")));
}

// BeepCounter counts over the whole test. Of "1a-2." the three non-digits are refused with a beep
// each, and Backspace gives none. The import box's "x" adds the fourth.
void TestApfDialogs::startBoxTakesDigitsOnly()
{
    Form8* w = openExport("");
    BeepCounter beeps;
    w->Text1->clear();
    w->Text1->setFocus();
    QTest::keyClicks(w->Text1, "1a-2.");
    QCOMPARE(w->Text1->text(), QString("12"));
    QCOMPARE(beeps.count, 3);
    QTest::keyClick(w->Text1, Qt::Key_Backspace);
    QCOMPARE(w->Text1->text(), QString("1"));
    QCOMPARE(beeps.count, 3);

    // The import window's box is the same; cancelled, it has nothing to import.
    Form7* imp = openImport("");
    QVERIFY(!imp->Command3->isEnabled());
    QCOMPARE(imp->List1->ListCount(), 0);
    imp->Text1->clear();
    QTest::keyClicks(imp->Text1, "3x0");
    QCOMPARE(imp->Text1->text(), QString("30"));
    QCOMPARE(beeps.count, 4);
}

// Fifo makes a named pipe at the path; made() says whether that worked.
void TestApfDialogs::fifoIsRefusedAtOnce()
{
    // A FIFO chosen as the APF file: nothing waits on it, nothing is written into it.
    Fifo fifo(path("pipe.apf"));
    QVERIFY(fifo.made());
    Form7* imp = openImport("pipe.apf");
    QCOMPARE(messages(), QStringList{importError("Not a file")});
    QCOMPARE(imp->List1->ListCount(), 0);
    imp->close();
    settle();

    // Nothing is added to it: the window says so and leaves "Export Now" off.
    requests_.clear();
    Form8* w = openExport("pipe.apf");
    QVERIFY(w);
    QCOMPARE(messages(), QStringList{"Export Error: " + path("pipe.apf")
                                     + " could not be read (Not a file), so no channels can be added to it. "
                                       "Please choose another APF file."});
    // The refusal leaves the proposal at 1 and the title without the pipe's path.
    QCOMPARE(w->Text1->text(), QString("1"));
    QVERIFY(!w->Command3->isEnabled());
    QCOMPARE(w->windowTitle(), QString("Export APF File"));
}

// A path in a folder that doesn't exist still enables Export Now. The failure shows only when
// writing, as one Export Error, and the window stays open.
void TestApfDialogs::exportFailureIsSaid()
{
    Form8* w = openExport("no/such/folder/x.apf");
    QVERIFY(w->Command3->isEnabled());
    w->List1->setSelected(0, true);
    w->Command3_Click();
    settle();
    QCOMPARE(messages().size(), 1);
    QVERIFY(messages()[0].startsWith("Export Error: "));
    QVERIFY(DialogHost::Find("Form8"));   // still open: another file can be chosen
}

namespace {
// An APF file of exactly `size` bytes of good records numbered 1, 2, ...;
// `last` is set to the last record's channel.
QByteArray apfFileOf(qint64 size, int& last)
{
    // Adds records with 900-character tags while more than 1800 bytes remain, then splits the rest
    // over two records, so that the total is exactly size. With size 2000: one 937-byte record,
    // 1063 bytes left, two bare records of 37 bytes each, tags of 494 and 495, lines of 531 and
    // 532 bytes. The size must leave room for two bare records.
    QByteArray out;
    last = 0;
    const auto lineWithTag = [](int ch, qsizetype tag) {
        return line(QByteArray::number(ch).constData(), "150.0000", "nfm", " ", " ", QByteArray(tag, 'x').constData());
    };
    while (size - out.size() > 1800)
        out += lineWithTag(++last, 900);
    // The rest in two lines, each well within the line bound.
    const qsizetype rest = size - out.size();
    const qsizetype bare = lineWithTag(last + 1, 0).size() + lineWithTag(last + 2, 0).size();
    // Integer division; the second tag takes the odd byte.
    const qsizetype first = (rest - bare) / 2;
    out += lineWithTag(++last, first);
    out += lineWithTag(++last, rest - bare - first);
    return out;
}
} // namespace

// The refused column holds the reason the message shows in parentheses; an empty one means the
// file is read.
void TestApfDialogs::exportFromAFileAtTheBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("refused");   // why the file cannot be read; "" it can
    QTest::newRow("bound - 1") << kApfMaxFileBytes - 1 << "";
    QTest::newRow("bound") << kApfMaxFileBytes << "";
    QTest::newRow("bound + 1") << kApfMaxFileBytes + 1
                               << QString("The file is too large for an APF file (%1 bytes)").arg(kApfMaxFileBytes + 1);
    // A size of 0 picks the other case: one record whose tag alone is kApfMaxLineBytes long, so
    // its line is past the line bound.
    QTest::newRow("a line over its bound") << qint64(0) << "Line too long";
}

void TestApfDialogs::exportFromAFileAtTheBound()
{
    // The channel proposed comes from the file; a file that cannot be read
    // is said so, not taken as empty, and nothing is added to it.
    QFETCH(qint64, size);
    QFETCH(QString, refused);
    int last = 0;
    const QByteArray before = size > 0 ? apfFileOf(size, last)
                                       : line("1", "150.0000", "nfm", " ", " ", QByteArray(kApfMaxLineBytes, 'x').constData());
    writeFile("full.apf", before);
    Form8* w = openExport("");
    w->Text1->setText("7");
    files_.push_back(path("full.apf"));
    w->Command1_Click();
    // Readable: no message, last + 1 is proposed, and Export Now is on.
    if (refused.isEmpty()) {
        QVERIFY(messages().isEmpty());
        QCOMPARE(w->Text1->text(), QString::number(last + 1));
        QVERIFY(w->Command3->isEnabled());
        return;
    }
    QCOMPARE(messages(), QStringList{"Export Error: " + path("full.apf") + " could not be read (" + refused
                                     + "), so no channels can be added to it. Please choose another APF file."});
    // Refused: the box keeps the test's 7, Export Now stays off, and the file keeps every byte it
    // had.
    QCOMPARE(w->Text1->text(), QString("7"));
    QVERIFY(!w->Command3->isEnabled());
    QCOMPARE(w->windowTitle(), QString("Export APF File"));
    QCOMPARE(readFile("full.apf"), before);
}

// One below, at and one above each of the two bounds: six rows.
void TestApfDialogs::exportKeepsToTheReadersBounds_data()
{
    QTest::addColumn<QString>("bound");   // "file": the file's size; "line": the line's length
    QTest::addColumn<int>("over");        // what the export would write beyond it
    for (const char* bound : {"file", "line"}) {
        QTest::newRow(qPrintable(QString("%1 bound - 1").arg(bound))) << bound << -1;
        QTest::newRow(qPrintable(QString("%1 bound").arg(bound))) << bound << 0;
        QTest::newRow(qPrintable(QString("%1 bound + 1").arg(bound))) << bound << 1;
    }
}

void TestApfDialogs::exportKeepsToTheReadersBounds()
{
    // An export is refused, saying why and writing nothing, where the import
    // could no longer read the file back.
    QFETCH(QString, bound);
    QFETCH(int, over);
    QByteArray before;
    int last = 0;
    QByteArray tag = "Export";
    QFile::remove(path("bound.apf"));
    if (bound == "line") {
        // bare is the record with an empty tag, less its CRLF. The tag of kApfMaxLineBytes + over
        // - bare characters makes the line, CRLF aside, exactly over bytes past the bound. The
        // record is channel 1, as no file exists.
        const qsizetype bare = line("1", "155.1600", "nfm", " ", " ", "").size() - 2;
        tag = QByteArray(kApfMaxLineBytes + over - bare, 't');
    } else {
        // Sized for a record numbered 1 first, then for the number it gets.
        before = apfFileOf(kApfMaxFileBytes + over - line("1", "155.1600", "nfm", " ", " ", "Export").size(), last);
        const QByteArray exported = line(QByteArray::number(last + 1).constData(), "155.1600", "nfm", " ", " ", "Export");
        before = apfFileOf(kApfMaxFileBytes + over - exported.size(), last);
        QCOMPARE(before.size() + exported.size(), kApfMaxFileBytes + over);
        writeFile("bound.apf", before);
    }
    // Row 1 carries the tag; the export writes it as channel last + 1.
    setChannel(1, "155.1600", " ", " ", QString::fromLatin1(tag));
    Form8* w = openExport("bound.apf");
    QVERIFY(messages().isEmpty());
    // The file itself was read without complaint, so last + 1 is proposed.
    QCOMPARE(w->Text1->text(), QString::number(last + 1));
    w->List1->setSelected(0, true);
    w->Command3_Click();
    settle();
    const QByteArray exported = line(QByteArray::number(last + 1).constData(), "155.1600", "nfm", " ", " ", tag.constData());

    if (over > 0) {
        // Why, and the way out from the window that stays open.
        const QString why = bound == "file"
            ? QString("The file would be too large for an APF file (%1 bytes; at most %2). Please press \"Open APF "
                      "File\" to choose another APF file, then \"Export Now\" again.")
                  .arg(kApfMaxFileBytes + 1)
                  .arg(kApfMaxFileBytes)
            : QString("The record of channel 1 would be longer than the %1 characters an APF line may hold. "
                      "Please untick channel 1 and press \"Export Now\" again.")
                  .arg(kApfMaxLineBytes);
        QCOMPARE(messages(), QStringList{"Export Error: An error occurred while exporting to this apf file: "
                                         + path("bound.apf") + ": " + why});
        QCOMPARE(DialogHost::Find("Form8"), w);
        QCOMPARE(readFile("bound.apf"), before);
        // In the line case the file was never created; in the file case it keeps its bytes.
        QCOMPARE(QFile::exists(path("bound.apf")), bound == "file");

        // Doing as it says exports the rest.
        requests_.clear();
        QString exportedTo = "bound.apf";
        QByteArray expected = before;
        // File case: choosing another.apf resets the proposal to 1, and the same record fits
        // there. Line case: row 1 is unticked and row 2 ticked, and the record goes to bound.apf
        // as channel 1.
        if (bound == "file") {
            exportedTo = "another.apf";
            files_.push_back(path(exportedTo));
            w->Command1->click();
            QCOMPARE(w->Text1->text(), QString("1"));
            expected = line("1", "155.1600", "nfm", " ", " ", "Export");
        } else {
            setChannel(2, "460.1250", " ", " ", "Next");
            w->List1->setSelected(1, true);
            w->List1->setSelected(0, false);
            expected = line("1", "460.1250", "nfm", " ", " ", "Next");
        }
        w->Command3->click();
        settle();
        QVERIFY(messages().isEmpty());
        QVERIFY(!DialogHost::Find("Form8"));
        QCOMPARE(readFile(exportedTo), expected);
        // The refused file is still untouched after the export to another file.
        if (bound == "file")
            QCOMPARE(readFile("bound.apf"), before);
        return;
    }
    // At or under either bound the export goes through and appends exactly the one record.
    QVERIFY(messages().isEmpty());
    QVERIFY(!DialogHost::Find("Form8"));
    QCOMPARE(readFile("bound.apf"), before + exported);
    // The import reads it back whole.
    Form7* in = openImport("bound.apf");
    QVERIFY(messages().isEmpty());
    QCOMPARE(in->List1->ListCount(), last + 1);
    // The import lists records as "frequency tag"; index last is the appended record.
    QCOMPARE(in->List1->List(last), "155.1600 " + QString::fromLatin1(tag));
}

void TestApfDialogs::exportRefusesWhatTheImportCannotReadBack_data()
{
    // The format writes field texts unescaped: a tag (from the scanner or a
    // frequency file) holding a quote or a line break would break its line.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("why");
    QTest::newRow("double quote") << "Fire \"A\"" << "holds a double quote in its alpha tag";
    QTest::newRow("line feed") << "Fire\nA" << "holds a line break in its alpha tag";
    QTest::newRow("carriage return") << "Fire\rA" << "holds a line break in its alpha tag";
}

// Command2 ticks every channel, as the round trip below relies on, so both rows go out.
void TestApfDialogs::exportRefusesWhatTheImportCannotReadBack()
{
    QFETCH(QString, tag);
    QFETCH(QString, why);
    setChannel(1, "155.1600", " ", " ", "Dispatch");
    setChannel(2, "460.1250", " ", " ", tag);
    QFile::remove(path("quoted.apf"));
    Form8* w = openExport("quoted.apf");
    w->Command2_Click();
    w->Command3_Click();
    settle();
    // The message names channel 2 only, and nothing is written at all: the file isn't created even
    // for channel 1, whose record is fine.
    QCOMPARE(messages(), QStringList{"Export Error: An error occurred while exporting to this apf file: "
                                     + path("quoted.apf") + ": The record of channel 2 " + why
                                     + ", which an APF file cannot hold. Please untick channel 2 and press "
                                       "\"Export Now\" again."});
    QVERIFY(DialogHost::Find("Form8"));
    QVERIFY(!QFile::exists(path("quoted.apf")));
}

// Three folder lengths times three font sizes give nine rows.
void TestApfDialogs::captionShowsWhole_data()
{
    QTest::addColumn<int>("length");      // of the folder's name
    QTest::addColumn<int>("pointSize");   // of the desktop's font; 0: as it is
    for (int length : {1, 50, 200}) {
        for (int pointSize : {0, 11, 16})
            QTest::newRow(qPrintable(QString("folder of %1, %2 pt").arg(length).arg(pointSize))) << length << pointSize;
    }
}

void TestApfDialogs::captionShowsWhole()
{
    // The title bar shows the caption and the file's path whole, the window
    // widened for it up to the screen's width; a longer path keeps both its
    // ends. The window's own texts show whole too, in whatever font.
    QFETCH(int, length);
    QFETCH(int, pointSize);
    const DesktopFontSize fontSize(pointSize);
    // A folder name of length 'd' characters, so the path grows with the row.
    const QString folder = path(QString(length, QLatin1Char('d')));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/list.apf";
    files_.push_back(file);
    Form8* w = Form8::Open();
    QVERIFY(w && w->Command3->isEnabled());
    QVERIFY(QTest::qWaitForWindowExposed(w, kWindowWaitMs));
    // The screen's width is capped at 1366, the widest the window may be.
    const int screenWidth = qMin(1366, w->screen()->availableGeometry().width());
    QVERIFY(w->width() <= screenWidth && w->height() <= 700);

    const QString title = w->windowTitle();
    const QString prefix = "Export APF File - ";
    const QFontMetrics caption(Form8::CaptionFont());
    // captionRoom() is the width the window leaves its caption; the whole title must fit it in the
    // caption font.
    QVERIFY2(caption.horizontalAdvance(title) <= w->captionRoom(), qPrintable(title));
    // Shortened only where the whole would not fit the screen: the window
    // measures caption and path apart, with a pixel for rounding, so a path
    // within a few pixels of the screen's width may go either way.
    const int wholeWidth = caption.horizontalAdvance(prefix + file) + Form8::kTitleBarControls;
    if (wholeWidth <= screenWidth - 3)
        QCOMPARE(title, prefix + file);
    if (title != prefix + file) {
        QVERIFY2(wholeWidth > screenWidth - 3, qPrintable(title));
        QCOMPARE(w->width(), screenWidth);
        // A shortened title keeps "Export APF File - /" at the start, the folder's last "d" and
        // the file name at the end, and an ellipsis (U+2026) between them, in a window as wide as
        // the screen.
        QVERIFY2(title.startsWith(prefix + "/") && title.endsWith("d/list.apf") && title.contains(QChar(0x2026)),
                 qPrintable(title));
    }

    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (l->isVisible())
            QVERIFY2(l->contentsRect().width() >= l->fontMetrics().horizontalAdvance(l->text()), qPrintable(l->text()));
    }
    for (QPushButton* b : w->findChildren<QPushButton*>())
        QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 8, qPrintable(b->text()));
    // The start box must show five digits.
    QVERIFY(w->Text1->width() >= w->Text1->fontMetrics().horizontalAdvance("00000"));
}

// --- import ---------------------------------------------------------------------

void TestApfDialogs::importChannelChecks_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<int>("row");      // where the first ticked record lands (0: nowhere)
    const QStringList invalid{"Invalid Entry: Invalid channel number selected."};
    // 0 and 301 are outside 1 to 300 and get the invalid-entry message. An empty box and 99999
    // fail the conversion ("Type mismatch", "Overflow"). At 300 only the first of the three ticked
    // records lands, with no message.
    QTest::newRow("0") << "0" << invalid << 0;
    QTest::newRow("301") << "301" << invalid << 0;
    QTest::newRow("empty") << "" << QStringList{importError("Type mismatch")} << 0;
    QTest::newRow("past 16 bits") << "99999" << QStringList{importError("Overflow")} << 0;
    QTest::newRow("300 takes one") << "300" << QStringList() << 300;
}

void TestApfDialogs::importChannelChecks()
{
    QFETCH(QString, start);
    QFETCH(QStringList, said);
    QFETCH(int, row);
    writeFile("three.apf", line("1", "150.0", "nfm", " ", " ", "One") + line("2", "151.0", "nfm", " ", " ", "Two")
                               + line("3", "152.0", "nfm", " ", " ", "Three"));
    // Rows 299 and 300 are set to 0.0000 so that a record landing on either shows.
    for (int r : {299, 300})
        setChannel(r, "0.0000", " ", "X", "");
    Form7* w = openImport("three.apf");
    QCOMPARE(w->List1->ListCount(), 3);
    w->Command2_Click();
    // After Command2 ticks all three, the current index is 0.
    QCOMPARE(w->List1->ListIndex(), 0);
    w->Text1->setText(start);
    w->Command3_Click();
    settle();
    QCOMPARE(messages(), said);
    QCOMPARE(console_->MSFlexGrid1->TextMatrix(300, ChCol_Frequency), row == 300 ? QString("150.0000") : QString("0.0000"));
    QCOMPARE(console_->MSFlexGrid1->TextMatrix(299, ChCol_Frequency), QString("0.0000"));
    // The dirty flag and the window's closing both follow from whether any record landed.
    QCOMPARE(Module1::ScanlistDirty, row != 0);
    QCOMPARE(DialogHost::Find("Form7") != nullptr, row == 0);
}

void TestApfDialogs::importNothingTicked()
{
    writeFile("one.apf", line("1", "150.0", "nfm", " ", " ", "One"));
    setChannel(1, "146.5200", " ", " ", "Mine");
    Module1::ScanlistDirty = true;   // unsaved changes from before stay as they are
    Form7* w = openImport("one.apf");
    w->Command3_Click();
    settle();
    QCOMPARE(messages(), QStringList{"No Frequencies Selected: No frequencies were selected."});
    QVERIFY(DialogHost::Find("Form7"));
    QVERIFY(Module1::ScanlistDirty);
    // Row 1 keeps its own frequency when nothing was ticked.
    QCOMPARE(console_->MSFlexGrid1->TextMatrix(1, ChCol_Frequency), QString("146.5200"));
}

void TestApfDialogs::importFillsConsecutiveRows()
{
    // Records 1, 4 and 5 are ticked and land in rows 10, 11 and 12, one after another from the
    // start box, not at their channel numbers.
    writeFile("flags.apf", line("1", "155.1", "nfm", "d", " ", "Delay d") + line("2", "160", "nfm", " ", " ", "Skip me")
                               + line("3", "161", "nfm", " ", " ", "Skip me too")
                               + line("4", "162.55", "nfm", "", "l", "Delay empty")
                               + line("5", "453.2125", "nfm", " ", "x", "Clear"));
    MSFlexGrid& g = *console_->MSFlexGrid1;
    // Trunk and CTCSS are set on row 10 to show that the import leaves those columns alone.
    g.setTextMatrix(10, ChCol_Trunk, "X");
    g.setTextMatrix(10, ChCol_Ctcss, "100.0");
    // Row 12's old flags and tag are overwritten. Per the expected rows, only a blank " " field
    // clears a flag: "d", an empty field and "x" all give "X".
    setChannel(12, "1.0000", "X", "X", "old");
    Form7* w = openImport("flags.apf");
    QCOMPARE(w->List1->List(0), QString("155.1000 Delay d"));
    for (int i : {0, 3, 4})
        w->List1->setSelected(i, true);
    w->Text1->setText("10");
    w->Command3_Click();
    settle();
    QVERIFY(messages().isEmpty());
    QVERIFY(!DialogHost::Find("Form7"));
    QVERIFY(Module1::ScanlistDirty);
    auto row = [&](int r) {
        return QStringList{g.TextMatrix(r, 0), g.TextMatrix(r, 1), g.TextMatrix(r, 2), g.TextMatrix(r, 3),
                           g.TextMatrix(r, 4), g.TextMatrix(r, 6), g.TextMatrix(r, 7)};
    };
    // Frequency normalised as the grid shows it; untouched columns keep their texts.
    QCOMPARE(row(10), (QStringList{"10", "155.1000", "X", "X", " ", "100.0", "Delay d"}));
    QCOMPARE(row(11), (QStringList{"11", "162.5500", g.TextMatrix(11, 2), "X", "X", g.TextMatrix(11, 6), "Delay empty"}));
    QCOMPARE(row(12), (QStringList{"12", "453.2125", g.TextMatrix(12, 2), " ", "X", g.TextMatrix(12, 6), "Clear"}));
}

// Record 2 lacks its tag field, record 3's frequency isn't a number, and record 4's tag is
// unquoted and holds a quote. Only records 1 and 5 are listed, and Label2 counts the three lines
// skipped.
void TestApfDialogs::importSkipsBadRecords()
{
    writeFile("mixed.apf", line("1", "150.0", "nfm", " ", " ", "Good one") + "\" \",\"2\",\"151.0\",\"nfm\",\" \",\" \"\r\n"
                               + line("3", "abc", "nfm", " ", " ", "No number")
                               + "\" \",\"4\",\"152.0\",\"nfm\",\" \",\" \",Joe\"s\r\n"
                               + line("5", "153.0", "nfm", "d", " ", "Good two"));
    Form7* w = openImport("mixed.apf");
    QCOMPARE(w->List1->ListCount(), 2);
    QCOMPARE(w->List1->List(1), QString("153.0000 Good two"));
    QVERIFY(w->Label2->isVisibleTo(w));
    QCOMPARE(w->Label2->text(), QString("3 lines of this file are not channel records and were skipped."));
    w->List1->setSelected(1, true);
    w->Text1->setText("20");
    w->Command3_Click();
    QCOMPARE(console_->MSFlexGrid1->TextMatrix(20, ChCol_Frequency), QString("153.0000"));
    // Record 5's "d" delay arrives as "X".
    QCOMPARE(console_->MSFlexGrid1->TextMatrix(20, ChCol_Delay), QString("X"));
    QCOMPARE(console_->MSFlexGrid1->TextMatrix(20, ChCol_Alpha), QString("Good two"));
    QVERIFY(messages().isEmpty());
}

// Choosing b.apf replaces a.apf's two records rather than adding to them, and hides the
// skipped-lines label.
void TestApfDialogs::secondFileReplacesList()
{
    writeFile("a.apf", line("1", "150.0", "nfm", " ", " ", "A1") + line("2", "150.5", "nfm", " ", " ", "A2"));
    writeFile("b.apf", line("1", "460.0", "nfm", " ", " ", "B1"));
    Form7* w = openImport("a.apf");
    QCOMPARE(w->List1->ListCount(), 2);
    files_.push_back(path("b.apf"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QCOMPARE(w->List1->ListCount(), 1);
    QCOMPARE(w->List1->List(0), QString("460.0000 B1"));
    QVERIFY(w->Label2->isHidden());
    w->List1->setSelected(0, true);
    w->Command3_Click();
    QCOMPARE(console_->MSFlexGrid1->TextMatrix(1, ChCol_Alpha), QString("B1"));
}

void TestApfDialogs::hugeFileRefusedQuickly()
{
    // Doubling from one record stops at the first size above kApfMaxFileBytes. The message gives
    // that exact size.
    QByteArray huge = line("1", "150.0", "nfm", " ", " ", "x");
    while (huge.size() <= kApfMaxFileBytes)
        huge += huge;
    writeFile("huge.apf", huge);
    QElapsedTimer t;
    t.start();
    Form7* w = openImport("huge.apf");
    QCOMPARE(messages(), QStringList{importError(QString("The file is too large for an APF file (%1 bytes)").arg(huge.size()))});
    QCOMPARE(w->List1->ListCount(), 0);

    // The second file trips the line bound with a single 100000-character tag.
    writeFile("longline.apf", line("1", "150.0", "nfm", " ", " ", QByteArray(100000, 'x').constData()));
    files_.push_back(path("longline.apf"));
    w->Command1_Click();
    QCOMPARE(messages().last(), importError("Line too long"));
    QCOMPARE(w->List1->ListCount(), 0);
    // A hang guard: the messages above show that each file was refused
    // before it was read; how fast is the bench's business.
    QVERIFY2(t.elapsed() < 60000, qPrintable(QString::number(t.elapsed())));
}

// The list is read when the file is chosen, and the records are read again at the import. After
// the shorter rewrite, record 1 comes from the new file and record 2 runs past its end.
void TestApfDialogs::fileChangedBeforeImport()
{
    writeFile("gone.apf", line("1", "150.0", "nfm", " ", " ", "One") + line("2", "151.0", "nfm", " ", " ", "Two"));
    Form7* w = openImport("gone.apf");
    w->Command2_Click();

    // Shortened: the first record is imported, then the file ends.
    writeFile("gone.apf", line("1", "157.0", "nfm", " ", " ", "New one"));
    w->Command3_Click();
    QCOMPARE(messages(), QStringList{importError("Input past end of file")});
    QCOMPARE(console_->MSFlexGrid1->TextMatrix(1, ChCol_Alpha), QString("New one"));
    QVERIFY(Module1::ScanlistDirty);
    // The first record stays in the grid, the list counts as changed, and the window stays open
    // after the error.
    QVERIFY(DialogHost::Find("Form7"));

    // With the file deleted, the next import says "File not found".
    QFile::remove(path("gone.apf"));
    w->Command3_Click();
    QCOMPARE(messages().last(), importError("File not found"));
}

// Row r gets 25 + r * 3.0125 to four places (row 1 is 28.0125, row 300 is 928.7500). Delay is set
// on odd rows, lockout on multiples of 3, and the tag, which holds a comma and an é, is empty on
// multiples of 5.
void TestApfDialogs::roundTripOf300Channels()
{
    MSFlexGrid& g = *console_->MSFlexGrid1;
    QList<QStringList> before;
    for (int r = 1; r <= 300; ++r) {
        const QString f = QString::number(25.0 + r * 3.0125, 'f', 4);
        setChannel(r, f, r % 2 ? "X" : " ", r % 3 ? " " : "X", r % 5 ? QString("Tag %1, \u00e9").arg(r) : QString());
        // The expected texts are the grid's own, read after setChannel, so the comparison is
        // against what the grid holds.
        before << QStringList{g.TextMatrix(r, 1), g.TextMatrix(r, 3), g.TextMatrix(r, 4), g.TextMatrix(r, 7)};
    }
    Form8* out = openExport("all.apf");
    out->Command2_Click();
    out->Command3_Click();
    settle();

    // Every row is blanked and the dirty flag cleared, so that only the import can bring the rows
    // back.
    for (int r = 1; r <= 300; ++r)
        setChannel(r, "0.0000", " ", "X", "");
    Module1::ScanlistDirty = false;
    Form7* in = openImport("all.apf");
    QCOMPARE(in->List1->ListCount(), 300);
    in->Command2_Click();
    in->Command3_Click();
    settle();
    QVERIFY(messages().isEmpty());
    QVERIFY(Module1::ScanlistDirty);
    for (int r = 1; r <= 300; ++r)
        QCOMPARE((QStringList{g.TextMatrix(r, 1), g.TextMatrix(r, 3), g.TextMatrix(r, 4), g.TextMatrix(r, 7)}),
                 before[r - 1]);
}

// --- menus --------------------------------------------------------------------------

void TestApfDialogs::menusOpenBothWindows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("modality");
    QTest::newRow("BC895XLT: modeless") << "BC895" << int(Qt::NonModal);
    QTest::newRow("BC245XLT: modal") << "BC245" << int(Qt::WindowModal);
}

void TestApfDialogs::menusOpenBothWindows()
{
    QFETCH(QString, model);
    QFETCH(int, modality);
    // The BC245XLT row starts over with that model; the responder is installed again after the
    // reset, before the console opens.
    if (model == "BC245") {
        resetProgram();
        answerPrompts();
        sim_ = startSim(sim::Model::BC245);
        console_ = openConsole(model);
        QVERIFY(console_);
    }
    // Cleared so that the last check shows that neither window sent the scanner anything.
    sim_->clearCommands();
    QAction* import = console_->findChild<QAction*>("mnuImport");
    QAction* exportItem = console_->findChild<QAction*>("mnuExport");
    QVERIFY(import && exportItem);
    QVERIFY(import->isEnabled());
    QVERIFY(exportItem->isEnabled());

    writeFile("menu.apf", line("1", "151.625", "nfm", " ", " ", "Menu"));
    files_.push_back(path("menu.apf"));
    exportItem->trigger();
    auto* out = qobject_cast<Form8*>(DialogHost::Find("Form8"));
    QVERIFY(out);
    QCOMPARE(int(out->windowModality()), modality);
    // menu.apf's one record is channel 1, so 2 is proposed.
    QCOMPARE(out->Text1->text(), QString("2"));
    out->close();
    settle();

    files_.push_back(path("menu.apf"));
    import->trigger();
    auto* in = qobject_cast<Form7*>(DialogHost::Find("Form7"));
    QVERIFY(in);
    QCOMPARE(int(in->windowModality()), modality);
    in->List1->setSelected(0, true);
    in->Text1->setText("5");
    in->Command3_Click();
    QCOMPARE(console_->MSFlexGrid1->TextMatrix(5, ChCol_Frequency), QString("151.6250"));
    QCOMPARE(console_->MSFlexGrid1->TextMatrix(5, ChCol_Alpha), QString("Menu"));
    // Exactly two file requests were made, one per window, and no message.
    QCOMPARE(requests_.size(), 2);
    QVERIFY(sim_->commands().empty());   // nothing goes to the scanner
}

KELMORA_TEST_MAIN(TestApfDialogs)
#include "test_apf_dialogs.moc"
