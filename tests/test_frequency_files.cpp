// The File menu of both consoles: New, Open and Save of frequency files, the
// save question before each, and the last file loaded when a console opens.
#include "support/consolefixture.h"
#include "support/fullfilesystem.h"
#include "support/gridtyping.h"
#include "support/testmain.h"

#include "channel_memory.h"

#include "console/frequencyfiles.h"
#include "console/gridlayout.h"
#include "dialogs/dialoghost.h"
#include "dialogs/form7.h"
#include "dialogs/transferframe.h"
#include "files/fileaccess.h"
#include "link/module1.h"
#include "link/settings.h"
#include "link/stoprule.h"
#include "widgets/checklist.h"
#include "widgets/flexgrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace testing;
using FrequencyFile::Image;

namespace {

const QString kSaveQuestion = QStringLiteral("Save Changes to Scanlist File?");

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file whose every cell says where it stands, labels included.
Image markedImage(const QString& mark)
{
    Image image;
    for (int r = 1; r <= 300; ++r)
        for (int c = 0; c < 8; ++c)
            image.channel(r, c) = QString("%1 c%2.%3").arg(mark).arg(r).arg(c);
    for (int r = 1; r <= 1000; ++r)
        for (int c = 0; c < 4; ++c)
            image.talkgroup(r, c) = QString("%1 t%2.%3").arg(mark).arg(r).arg(c);
    return image;
}

} // namespace

class TestFrequencyFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newWritesAnEmptyMemory_data() { models(); }
    void newWritesAnEmptyMemory();
    void newAsksBeforeReplacingAFile_data();
    void newAsksBeforeReplacingAFile();
    void openReplacesTheGridsWhole_data() { models(); }
    void openReplacesTheGridsWhole();
    void openOfABadFileChangesNothing_data();
    void openOfABadFileChangesNothing();
    void saveQuestionBeforeNewAndOpen_data();
    void saveQuestionBeforeNewAndOpen();
    void failedSaveKeepsTheChanges_data() { models(); }
    void failedSaveKeepsTheChanges();
    void refusedSaveSaysWhy();
    void savingOverAnotherFile_data();
    void savingOverAnotherFile();
    void lastFileAtStartUp_data();
    void lastFileAtStartUp();
    void savingOverADamagedFileAsks_data();
    void savingOverADamagedFileAsks();
    void saveKeepsToTheReadersBound_data();
    void saveKeepsToTheReadersBound();
    void notesOutlastTheMenus_data();
    void notesOutlastTheMenus();
    void typedChannelSurvivesARestart_data() { models(); }
    void typedChannelSurvivesARestart();
    void hiddenColumnsTravelBetweenConsoles();
    void aFieldIsTextForItsCell();
    void exitSavesFirst();
    void swapAsksAgainAfterACancelledSave();

private:
    void models() { ConsoleFixture::modelRows(); }
    ConsoleWindow* open(const QString& model) { return f_.open(model); }
    void trigger(const char* action) { f_.console->findChild<QAction*>(action)->trigger(); }
    Image grids() const { return FrequencyFiles::ImageOf(*f_.console->MSFlexGrid1, *f_.console->MSFlexGrid2); }
    QString section() const { return f_.console->model(); }
    QStringList messages() const;
    void makeChange(const QString& how);

    ConsoleFixture f_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestFrequencyFiles::init()
{
    f_.setUp();
    dir_ = std::make_unique<QTemporaryDir>();
}

void TestFrequencyFiles::cleanup()
{
    f_.tearDown();
}

QStringList TestFrequencyFiles::messages() const
{
    QStringList out;
    for (const Prompt::Request& q : f_.prompts->requests)
        out << (q.kind == Prompt::Request::Message ? q.text : QString("[%1 dialog]").arg(q.title));
    return out;
}

// Changes that leave the grids unsaved, made as the user makes them: "set"
// (a cell and the flag set directly), "typed" (a frequency typed into
// channel 7), "downloaded" (bank A from the scanner), "imported" (an APF
// channel into channel 5).
void TestFrequencyFiles::makeChange(const QString& how)
{
    QVERIFY(!Module1::ScanlistDirty);
    const Image before = grids();
    MSFlexGrid* grid = f_.console->MSFlexGrid1;
    if (how == "set") {
        grid->setTextMatrix(5, 7, "typed");
        Module1::ScanlistDirty = true;
    } else if (how == "typed") {
        f_.console->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(0);
        moveTo(grid, 7, ChCol_Frequency);
        typeInto(grid, "154.1\r");
        QCOMPARE(grid->TextMatrix(7, ChCol_Frequency), QString("154.1000"));
    } else if (how == "downloaded") {
        bool loaded = false;
        f_.sim->update([&](sim::ScannerState& s) { loaded = sim::loadMemory(s, "1 154.5 - 0"); });
        QVERIFY(loaded);
        trigger("mnuDownload");
        auto* d = qobject_cast<TransferFrame*>(DialogHost::Find("frmDownload"));
        QVERIFY(d);
        d->setBankTicked(0, true);
        d->Command1->click();
        settle();
        QCOMPARE(grid->TextMatrix(1, ChCol_Frequency), QString("154.5000"));
    } else if (how == "imported") {
        const QString apf = dir_->filePath("one.apf");
        QFile f(apf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\" \",\"1\",\"150.0\",\"nfm\",\" \",\" \",\"One\"\r\n");
        f.close();
        f_.prompts->chooseFileNext(apf);
        trigger("mnuImport");
        auto* w = qobject_cast<Form7*>(DialogHost::Find("Form7"));
        QVERIFY(w);
        w->List1->setSelected(0, true);
        w->Text1->setText("5");
        w->Command3_Click();
        settle();
        QCOMPARE(grid->TextMatrix(5, ChCol_Frequency), QString("150.0000"));
    }
    QVERIFY(Module1::ScanlistDirty);
    QVERIFY(!(grids() == before));
}

void TestFrequencyFiles::newWritesAnEmptyMemory()
{
    QFETCH(QString, model);
    open(model);
    f_.console->MSFlexGrid1->setTextMatrix(5, 1, "146.5200");
    f_.console->MSFlexGrid1->setTextMatrix(5, 7, "OLD TAG");
    f_.console->MSFlexGrid2->setTextMatrix(5, 1, "001234");
    const QString path = dir_->filePath("new.kff");
    f_.prompts->chooseFileNext(path);
    trigger("mnuNew");

    QCOMPARE(messages(), QStringList{"[New Frequency File dialog]"});
    const Prompt::Request& dialog = f_.prompts->requests.first();
    QCOMPARE(dialog.kind, Prompt::Request::FileOpen);
    QCOMPARE(dialog.filter, QString("Kelmora Frequency Files(*.kff)"));
    const QByteArray bytes = contents(path);
    QCOMPARE(bytes.size(), 34392);
    QVERIFY(bytes.startsWith("\"1\",\"0.0000\",\" \",\" \",\"X\",\" \",\"\",\"\"\r\n"));
    QVERIFY(bytes.contains("\r\n\"Bank A: A1\",\"\",\"\",\"\"\r\n"));
    const QStringList row5 = {"5", "0.0000", " ", " ", "X", " ", "", ""};
    for (int c = 0; c < 8; ++c)
        QCOMPARE(f_.console->MSFlexGrid1->TextMatrix(5, c), row5[c]);
    QCOMPARE(f_.console->MSFlexGrid2->TextMatrix(5, 1), QString());
    QCOMPARE(f_.console->MSFlexGrid2->TextMatrix(5, 0), QString("Bank A: A5"));
    QCOMPARE(f_.console->windowTitle(), "Kelmora - " + path);
    QCOMPARE(GetSetting(section(), "LastFreqFile", "unset"), path);
    QVERIFY(!Module1::ScanlistDirty);
    QCOMPARE(bytes, FrequencyFile::Serialize(grids()));
}

void TestFrequencyFiles::newAsksBeforeReplacingAFile_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("answer");
    QTest::newRow("BC895XLT, No") << "BC895" << int(Prompt::No);
    QTest::newRow("BC895XLT, Yes") << "BC895" << int(Prompt::Yes);
    QTest::newRow("BC245XLT, No") << "BC245" << int(Prompt::No);
}

void TestFrequencyFiles::newAsksBeforeReplacingAFile()
{
    QFETCH(QString, model);
    QFETCH(int, answer);
    const QString path = dir_->filePath("club.kff");
    QVERIFY(FrequencyFile::Write(path, markedImage("club")));
    const QByteArray before = contents(path);
    open(model);
    f_.console->MSFlexGrid1->setTextMatrix(5, 1, "146.5200");
    const Image gridsBefore = grids();
    const QString title = f_.console->windowTitle();
    f_.prompts->chooseFileNext(path);
    f_.prompts->answerNext(Prompt::Answer(answer));
    trigger("mnuNew");

    QCOMPARE(messages(), (QStringList{"[New Frequency File dialog]", "File exists. Overwrite it?"}));
    QCOMPARE(f_.prompts->requests[1].title, QString("Confirm Overwrite"));
    QCOMPARE(f_.prompts->requests[1].icon, Prompt::Question);
    if (answer == Prompt::No) {
        QCOMPARE(contents(path), before);
        QVERIFY(grids() == gridsBefore);
        QCOMPARE(f_.console->windowTitle(), title);
        QCOMPARE(GetSetting(section(), "LastFreqFile", "unset"), QString("unset"));
    } else {
        QCOMPARE(contents(path).size(), 34392);
        QCOMPARE(f_.console->MSFlexGrid1->TextMatrix(5, 1), QString("0.0000"));
        QCOMPARE(f_.console->windowTitle(), "Kelmora - " + path);
    }
}

void TestFrequencyFiles::openReplacesTheGridsWhole()
{
    QFETCH(QString, model);
    const QString path = dir_->filePath("club.kff");
    const Image club = markedImage("club");
    QVERIFY(FrequencyFile::Write(path, club));
    open(model);
    f_.console->MSFlexGrid1->setRow(40);
    f_.console->MSFlexGrid1->setCol(3);
    f_.prompts->chooseFileNext(path);
    trigger("mnuOpenConv");

    QCOMPARE(messages(), QStringList{"[Open Frequency File dialog]"});
    QCOMPARE(f_.prompts->requests.first().filter, QString("Kelmora Frequency Files(*.kff)"));
    // Every cell from the file, the labels too; rows 1 and 2 normalised by the
    // move to row 1 (their texts are no numbers, so they stay).
    QVERIFY(grids() == club);
    QCOMPARE(f_.console->MSFlexGrid1->Row(), 1);
    QCOMPARE(f_.console->MSFlexGrid1->Col(), 1);
    QCOMPARE(f_.console->MSFlexGrid2->Row(), 1);
    QCOMPARE(f_.console->MSFlexGrid2->Col(), 1);
    QCOMPARE(f_.console->windowTitle(), "Kelmora - " + path);
    QCOMPARE(GetSetting(section(), "LastFreqFile", "unset"), path);

    // The next dialog offers the file just opened.
    f_.prompts->clear();
    trigger("mnuOpenConv");
    QCOMPARE(f_.prompts->requests.first().defaultText, path);
}

void TestFrequencyFiles::openOfABadFileChangesNothing_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("bytes");    // empty: no file
    QTest::addColumn<QString>("reason");
    // What the grids hold before: "file" (the last file), "part" (what could
    // be read of a damaged last file), "nothing" (a last file of which nothing
    // could be read), "missing" (a last file that is not there), "empty" (no
    // file yet).
    QTest::addColumn<QString>("held");
    // Then, changes the save question is told to drop: "set" (a cell and the
    // flag set), "typed" (a frequency typed into the channel grid),
    // "downloaded" (bank A from the scanner), "imported" (a channel from an
    // APF file); "" none.
    QTest::addColumn<QString>("change");
    const QByteArray good = FrequencyFile::Serialize(markedImage("bad"));
    const QByteArray oneLineShort = good.left(good.lastIndexOf('\n', good.size() - 2) + 1);
    QList<QByteArray> cut = good.split('\n');
    cut[11] = cut[11].left(cut[11].lastIndexOf(',')) + "\r";   // a field lost on line 12: the stream ends one short
    const QByteArray half = good.left(good.size() / 2).append("\r\n");
    const QByteArray malformed = QByteArray("\"1\"x,\"2\"\r\n") + good;
    QTest::newRow("BC895XLT, no such file") << "BC895" << QByteArray() << "File not found" << "file" << "";
    QTest::newRow("BC895XLT, one line short") << "BC895" << oneLineShort << "line 1300 is missing" << "empty" << "";
    QTest::newRow("BC895XLT, a field cut on line 12") << "BC895" << cut.join('\n') << "line 12 has 7 of its 8 fields"
                                                      << "part" << "";
    QTest::newRow("BC895XLT, one line short, changes") << "BC895" << oneLineShort << "line 1300 is missing"
                                                       << "empty" << "set";
    QTest::newRow("BC245XLT, half a file") << "BC245" << half << "a field on line 516 has no closing quote" << "file"
                                           << "set";
    QTest::newRow("BC245XLT, malformed") << "BC245" << malformed << "unexpected text after a field on line 1" << "file"
                                         << "";
    QTest::newRow("BC245XLT, one line short") << "BC245" << oneLineShort << "line 1300 is missing" << "nothing" << "";
    QTest::newRow("BC245XLT, no such file, changes") << "BC245" << QByteArray() << "File not found" << "empty" << "set";
    QTest::newRow("BC895XLT, a field cut on line 12, typed after the last file")
        << "BC895" << cut.join('\n') << "line 12 has 7 of its 8 fields" << "file" << "typed";
    QTest::newRow("BC895XLT, one line short, a download after the last file")
        << "BC895" << oneLineShort << "line 1300 is missing" << "file" << "downloaded";
    QTest::newRow("BC895XLT, malformed, an import after what could be read")
        << "BC895" << malformed << "unexpected text after a field on line 1" << "part" << "imported";
    QTest::newRow("BC245XLT, half a file, typed after what could be read")
        << "BC245" << half << "a field on line 516 has no closing quote" << "part" << "typed";
    QTest::newRow("BC245XLT, one line short, the last file missing")
        << "BC245" << oneLineShort << "line 1300 is missing" << "missing" << "";
    QTest::newRow("BC895XLT, no such file, the last file missing, typed")
        << "BC895" << QByteArray() << "File not found" << "missing" << "typed";
}

void TestFrequencyFiles::openOfABadFileChangesNothing()
{
    // The whole file is read before any cell changes: the message names the
    // file and its first bad line, and says that nothing was loaded and what
    // the grids, as they were, still show.
    QFETCH(QString, model);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(QString, held);
    QFETCH(QString, change);
    const QString path = dir_->filePath("bad.kff");
    if (!bytes.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QString last = dir_->filePath("last.kff");
    if (held == "file" || held == "part") {
        QByteArray lastBytes = FrequencyFile::Serialize(markedImage("last"));
        if (held == "part")
            lastBytes.chop(lastBytes.size() - lastBytes.indexOf('\n', lastBytes.size() / 2) - 1);
        QFile f(last);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(lastBytes);
    } else if (held == "nothing") {
        QVERIFY(QDir().mkpath(last));   // no plain file: not read at all
    }
    const bool named = held != "empty";
    if (named)
        SaveSetting(model, "LastFreqFile", last);
    open(model);
    QStringList expected;
    if (!change.isEmpty()) {
        makeChange(change);
        f_.prompts->clear();
        f_.prompts->answerNext(Prompt::No);
        expected << kSaveQuestion;
    }
    const Image before = grids();
    const QString title = f_.console->windowTitle();
    QCOMPARE(title, named ? "Kelmora - " + last : QString("Kelmora - Untitled"));
    const QString setting = GetSetting(model, "LastFreqFile", "unset");
    f_.prompts->chooseFileNext(path);
    trigger("mnuOpenConv");

    QString shown;
    const QString lastHeld = held == "part" ? "what could be read of " + last : last;
    if (held == "file" || held == "part")
        shown = change.isEmpty() ? "the grids still show " + lastHeld
                                 : "the grids still hold " + lastHeld + " with the changes made since, which are not saved yet";
    else
        shown = change.isEmpty() ? "the grids are still empty"
                                 : "the grids still hold your changes, which are not saved in any file yet";
    expected << "[Open Frequency File dialog]"
             << "An error occurred while reading the file: " + path + ": " + reason + ". Nothing was loaded; " + shown
            + ".";
    QCOMPARE(messages(), expected);
    const Prompt::Request& q = f_.prompts->requests.last();
    QCOMPARE(q.title, QString("File Error Encountered"));
    QCOMPARE(q.icon, Prompt::Exclamation);
    QCOMPARE(q.buttons, Prompt::OKOnly);
    QVERIFY(grids() == before);   // no row half old, half new
    QCOMPARE(f_.console->windowTitle(), title);
    QCOMPARE(GetSetting(model, "LastFreqFile", "unset"), setting);
    // The file is not held: it can be written at once.
    QVERIFY(FrequencyFile::Write(path, markedImage("fixed")));
}

void TestFrequencyFiles::saveQuestionBeforeNewAndOpen_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");          // to the save question
    QTest::addColumn<QString>("saveAs");      // "": the save dialog is cancelled; "missing": a folder that does not exist
    QTest::addColumn<bool>("goesOn");         // the New or Open goes on
    QTest::addColumn<bool>("dirtyAfter");
    QTest::newRow("BC895XLT New, No: goes on, still unsaved") << "BC895" << "mnuNew" << int(Prompt::No) << "" << true << true;
    QTest::newRow("BC895XLT Open, Yes and saved") << "BC895" << "mnuOpenConv" << int(Prompt::Yes) << "saved.kff" << true << false;
    QTest::newRow("BC895XLT New, Yes but save cancelled: stops") << "BC895" << "mnuNew" << int(Prompt::Yes) << "" << false << true;
    QTest::newRow("BC245XLT Open, Yes but save cancelled: stops") << "BC245" << "mnuOpenConv" << int(Prompt::Yes) << "" << false << true;
    QTest::newRow("BC245XLT New, Yes but save failed: stops") << "BC245" << "mnuNew" << int(Prompt::Yes) << "missing" << false << true;
}

void TestFrequencyFiles::saveQuestionBeforeNewAndOpen()
{
    QFETCH(QString, model);
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, goesOn);
    QFETCH(bool, dirtyAfter);
    const QString target = dir_->filePath("target.kff");
    QVERIFY(FrequencyFile::Write(target, markedImage("target")));
    open(model);
    f_.console->MSFlexGrid1->setTextMatrix(5, 1, "146.5200");
    Module1::ScanlistDirty = true;
    const Image edited = grids();

    f_.prompts->answerNext(Prompt::Answer(answer));
    if (answer == Prompt::Yes) {
        f_.prompts->chooseFileNext(saveAs.isEmpty() ? QString()
                                 : saveAs == "missing" ? dir_->filePath("missing/x.kff") : dir_->filePath(saveAs));
    }
    f_.prompts->chooseFileNext(target);
    f_.prompts->answerNext(Prompt::Yes);   // "File exists. Overwrite it?" of New
    trigger(qPrintable(command));

    QCOMPARE(messages().first(), kSaveQuestion);
    QCOMPARE(f_.prompts->requests.first().title, QString("Save Changes"));
    QCOMPARE(Module1::ScanlistDirty, dirtyAfter);
    if (saveAs == "saved.kff")
        QCOMPARE(contents(dir_->filePath(saveAs)), FrequencyFile::Serialize(edited));
    if (saveAs == "missing")
        QVERIFY2(messages().indexOf(QRegularExpression("An error occurred while saving the file: .*")) >= 0,
                 qPrintable(messages().join(" | ")));
    if (goesOn) {
        QVERIFY(messages().contains(command == "mnuNew" ? "[New Frequency File dialog]" : "[Open Frequency File dialog]"));
        QCOMPARE(f_.console->windowTitle(), "Kelmora - " + target);
    } else {
        QVERIFY(grids() == edited);   // the changes are still there to save
        QCOMPARE(messages().filter("Frequency File dialog").size(), 1);   // only the save's
        QCOMPARE(f_.console->windowTitle(), QString("Kelmora - Untitled"));
    }
}

void TestFrequencyFiles::failedSaveKeepsTheChanges()
{
    QFETCH(QString, model);
    open(model);
    Module1::ScanlistDirty = true;
    f_.prompts->chooseFileNext(dir_->filePath("missing/club.kff"));
    QVERIFY(!f_.console->mnuSaveConv_Click());
    QCOMPARE(messages().size(), 2);
    QVERIFY(messages().last().startsWith("An error occurred while saving the file: "));
    QCOMPARE(f_.prompts->requests.last().title, QString("File Error Encountered"));
    QVERIFY(Module1::ScanlistDirty);   // nothing was saved, so the question still stands
    QCOMPARE(f_.console->windowTitle(), QString("Kelmora - Untitled"));
    QCOMPARE(GetSetting(section(), "LastFreqFile", "unset"), QString("unset"));

    const QString path = dir_->filePath("club.kff");
    f_.prompts->chooseFileNext(path);
    QVERIFY(f_.console->mnuSaveConv_Click());
    QVERIFY(!Module1::ScanlistDirty);
    QCOMPARE(contents(path), FrequencyFile::Serialize(grids()));
    QCOMPARE(f_.console->windowTitle(), "Kelmora - " + path);
    QCOMPARE(GetSetting(section(), "LastFreqFile", "unset"), path);
}

void TestFrequencyFiles::refusedSaveSaysWhy()
{
    // The file system takes only part of the file (here a file size limit:
    // "File too large"; a full disk says "No space left on device" alike).
    const QString path = dir_->filePath("club.kff");
    QVERIFY(FrequencyFile::Write(path, markedImage("old")));
    open("BC895");
    f_.console->MSFlexGrid1->setTextMatrix(4, 7, "EDITED");
    Module1::ScanlistDirty = true;
    f_.prompts->chooseFileNext(path);
    {
        FileSizeLimit limit(1000);
        QVERIFY(limit.set());
        QVERIFY(!f_.console->mnuSaveConv_Click());
    }
    QCOMPARE(messages().last(), "An error occurred while saving the file: " + path + ": " + QString::fromLocal8Bit(strerror(EFBIG)));
    QCOMPARE(contents(path), FrequencyFile::Serialize(markedImage("old")));
    QVERIFY(Module1::ScanlistDirty);
}

void TestFrequencyFiles::savingOverAnotherFile_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("choices");   // names given to the save dialogs in turn ("" cancels)
    QTest::addColumn<QList<int>>("answers");    // to "Overwrite existing file?"
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("written");       // the file that holds the grids afterwards ("" none)
    const QString d = "[Save Frequency File dialog]", q = "Overwrite existing file?";
    QTest::newRow("BC895XLT: another existing file, no question") << "BC895" << QStringList{"other.kff"} << QList<int>{}
                                                                  << QStringList{d} << "other.kff";
    QTest::newRow("BC245XLT: the current file, no question") << "BC245" << QStringList{"current.kff"} << QList<int>{}
                                                             << QStringList{d} << "current.kff";
    QTest::newRow("BC245XLT: a new name, no question") << "BC245" << QStringList{"fresh.kff"} << QList<int>{}
                                                       << QStringList{d} << "fresh.kff";
    QTest::newRow("BC245XLT: another file, Yes") << "BC245" << QStringList{"other.kff"} << QList<int>{Prompt::Yes}
                                                 << QStringList{d, q} << "other.kff";
    QTest::newRow("BC245XLT: No, the dialog again, a new name") << "BC245" << QStringList{"other.kff", "fresh.kff"}
                                                                << QList<int>{Prompt::No} << QStringList{d, q, d} << "fresh.kff";
    QTest::newRow("BC245XLT: No, the same name again is asked again") << "BC245" << QStringList{"other.kff", "other.kff"}
                                                                      << QList<int>{Prompt::No, Prompt::Yes}
                                                                      << QStringList{d, q, d, q} << "other.kff";
    QTest::newRow("BC245XLT: No, then cancel: nothing saved") << "BC245" << QStringList{"other.kff", ""}
                                                              << QList<int>{Prompt::No} << QStringList{d, q, d} << "";
}

void TestFrequencyFiles::savingOverAnotherFile()
{
    QFETCH(QString, model);
    QFETCH(QStringList, choices);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, written);
    const QString current = dir_->filePath("current.kff");
    const QString other = dir_->filePath("other.kff");
    QVERIFY(FrequencyFile::Write(current, markedImage("current")));
    QVERIFY(FrequencyFile::Write(other, markedImage("other")));
    SaveSetting(model, "LastFreqFile", current);
    open(model);
    f_.console->MSFlexGrid1->setTextMatrix(9, 7, "EDITED");
    Module1::ScanlistDirty = true;
    for (const QString& c : choices)
        f_.prompts->chooseFileNext(c.isEmpty() ? QString() : dir_->filePath(c));
    for (int a : answers)
        f_.prompts->answerNext(Prompt::Answer(a));
    trigger("mnuSaveConv");

    QCOMPARE(messages(), asked);
    QCOMPARE(f_.prompts->requests.first().defaultText, current);
    for (const Prompt::Request& r : f_.prompts->requests)
        if (r.kind == Prompt::Request::Message)
            QCOMPARE(r.title, QString("Confirm Overwrite"));
    if (asked.size() > 2)   // the dialog again offers the name just refused
        QCOMPARE(f_.prompts->requests[2].defaultText, other);
    QCOMPARE(Module1::ScanlistDirty, written.isEmpty());
    if (written.isEmpty()) {
        QCOMPARE(contents(other), FrequencyFile::Serialize(markedImage("other")));
        QCOMPARE(f_.console->windowTitle(), "Kelmora - " + current);
    } else {
        QCOMPARE(contents(dir_->filePath(written)), FrequencyFile::Serialize(grids()));
        QCOMPARE(f_.console->windowTitle(), "Kelmora - " + dir_->filePath(written));
    }
}

void TestFrequencyFiles::lastFileAtStartUp_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("records");    // records loaded: 1300 whole, 0 nothing
    QTest::addColumn<QString>("why");    // the status line's reason; "" none
    for (const QString& model : {QStringLiteral("BC895"), QStringLiteral("BC245")}) {
        const QByteArray m = model.toLatin1();
        QTest::newRow(m + ", whole file") << model << "" << 1300 << "";
        QTest::newRow(m + ", no such file") << model << "missing" << 0 << "";
        QTest::newRow(m + ", one line short") << model << "short" << 1299 << "line 1300 is missing";
        QTest::newRow(m + ", a field cut on line 12") << model << "cut" << 11 << "line 12 has 7 of its 8 fields";
        QTest::newRow(m + ", text after a quote on line 450") << model << "text" << 449
                                                              << "unexpected text after a field on line 450";
        QTest::newRow(m + ", text after a quote on line 1") << model << "first" << 0
                                                            << "unexpected text after a field on line 1";
        QTest::newRow(m + ", a FIFO") << model << "fifo" << 0 << "Not a file";
        QTest::newRow(m + ", 5 MiB: a whole memory, then blanks")
            << model << "big" << 0 << "The file is too large for a frequency file (5242880 bytes)";
    }
}

void TestFrequencyFiles::lastFileAtStartUp()
{
    QFETCH(QString, model);
    QFETCH(QString, damage);
    QFETCH(int, records);
    QFETCH(QString, why);
    Image image = markedImage("x");
    for (int r = 1; r <= 300; ++r)
        image.channel(r, 1) = QString::number(100 + r) + ".5";
    for (int r = 1; r <= 1000; ++r)
        image.talkgroup(r, 1) = QString::number(r);
    const QString path = dir_->filePath("last.kff");
    QByteArray bytes = FrequencyFile::Serialize(image);
    QList<QByteArray> lines = bytes.split('\n');
    if (damage == "short")
        lines.removeAt(1299);
    if (damage == "cut")
        lines[11] = lines[11].left(lines[11].lastIndexOf(',')) + "\r";
    if (damage == "text")
        lines[449] = "\"Bank A: A1\"x,\"1\",\"\",\"\"\r";
    if (damage == "first")
        lines[0] = "\"1\"x,\"100.5\",\"\",\"\",\"\",\"\",\"\",\"\"\r";
    bytes = lines.join('\n');
    if (damage == "big")
        bytes += QByteArray(5 * 1024 * 1024 - bytes.size(), ' ');
    if (damage == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (damage != "fifo" && damage != "missing") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    SaveSetting(model, "LastFreqFile", path);
    SaveSetting(model == "BC895" ? "BC245" : "BC895", "LastFreqFile", dir_->filePath("other-console.kff"));
    open(model);

    QVERIFY(f_.prompts->requests.isEmpty());
    QCOMPARE(f_.console->windowTitle(), "Kelmora - " + path);
    MSFlexGrid& ch = *f_.console->MSFlexGrid1;
    MSFlexGrid& tg = *f_.console->MSFlexGrid2;
    // The labels are the standard ones whatever the file held; every record
    // up to the first bad one is loaded, the rest is empty (no last record
    // repeated), and every frequency and ID is normalised.
    QCOMPARE(ch.TextMatrix(12, 0), QString("12"));
    QCOMPARE(tg.TextMatrix(7, 0), QString("Bank A: A7"));
    for (int r = 1; r <= 300; ++r) {
        QCOMPARE(ch.TextMatrix(r, 1), r <= records ? QString::number(100 + r) + ".5000" : QString("0.0000"));
        QCOMPARE(ch.TextMatrix(r, 7), r <= records ? QString("x c%1.7").arg(r) : QString());
    }
    for (int r = 1; r <= 1000; ++r)
        QCOMPARE(tg.TextMatrix(r, 1), 300 + r <= records ? QString("%1").arg(r, 6, 10, QChar('0')) : QString("-----"));
    // A file refused whole, or one whose first record is bad, gave nothing:
    // it is not said to be read in part.
    const QString notice = f_.console->statusNote();
    QCOMPARE(notice, why.isEmpty() ? QString()
                     : records > 0 ? QString("%1 was read only in part (%2); the rest of the memory is left empty.").arg(path, why)
                                   : QString("%1 could not be read (%2); nothing was loaded.").arg(path, why));
}

void TestFrequencyFiles::savingOverADamagedFileAsks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("question");   // %1: the path
    // Where the program failed to read it: "load" (it is the last file),
    // "open" (File > Open, over a good last file, which leaves the file
    // dialogs offering its name).
    QTest::addColumn<QString>("failedAt");
    // The save that is asked about it, answered No and then cancelled: "Save"
    // (File > Save), "New" and "Open" (their save question, Yes), "close" (the
    // exit's save question), "swap" (the save question of a model swap,
    // which lets the changes go on the next No; the rest of the test runs on
    // the other console).
    QTest::addColumn<QString>("via");
    const QString inPart = "%1 was read only in part. Overwrite it?";
    const QString notRead = "%1 could not be read. Overwrite it?";
    for (const QString& model : {QStringLiteral("BC895"), QStringLiteral("BC245")}) {
        const QByteArray m = model.toLatin1();
        QTest::newRow(m + ", one line short") << model << "short" << inPart << "load" << "Save";
        QTest::newRow(m + ", first line bad") << model << "first" << notRead << "load" << "Save";
        // A whole memory followed by blanks, refused for its size: nothing of
        // it reached the grids, so saving over it would lose it all.
        QTest::newRow(m + ", 5 MiB") << model << "big" << notRead << "load" << "Save";
    }
    // Open reads nothing of a damaged file into the grids.
    QTest::newRow("BC895, one line short, failed to open, Save") << "BC895" << "short" << notRead << "open" << "Save";
    QTest::newRow("BC245, first line bad, failed to open, Save") << "BC245" << "first" << notRead << "open" << "Save";
    QTest::newRow("BC895, 5 MiB, failed to open, the save question of New")
        << "BC895" << "big" << notRead << "open" << "New";
    QTest::newRow("BC245, one line short, failed to open, the save question of Open")
        << "BC245" << "short" << notRead << "open" << "Open";
    QTest::newRow("BC895, first line bad, failed to open, the save question at exit")
        << "BC895" << "first" << notRead << "open" << "close";
    QTest::newRow("BC245, one line short, failed to open, the save question of a swap")
        << "BC245" << "short" << notRead << "open" << "swap";
    QTest::newRow("BC895, 5 MiB, failed to open, the save question of a swap")
        << "BC895" << "big" << notRead << "open" << "swap";
}

void TestFrequencyFiles::savingOverADamagedFileAsks()
{
    QFETCH(QString, model);
    QFETCH(QString, damage);
    QFETCH(QString, question);
    QFETCH(QString, failedAt);
    QFETCH(QString, via);
    const QString path = dir_->filePath(failedAt == "load" ? "last.kff" : "bad.kff");
    QByteArray damaged = FrequencyFile::Serialize(markedImage("x"));
    if (damage == "short")
        damaged.chop(damaged.size() - damaged.lastIndexOf('\n', damaged.size() - 2) - 1);
    if (damage == "first")
        damaged.prepend("\"1\"x,");
    if (damage == "big")
        damaged += QByteArray(5 * 1024 * 1024 - damaged.size(), ' ');
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    if (failedAt == "load") {
        SaveSetting(model, "LastFreqFile", path);
    } else {
        const QString last = dir_->filePath("last.kff");
        QVERIFY(FrequencyFile::Write(last, markedImage("last")));
        SaveSetting(model, "LastFreqFile", last);
    }
    open(model);
    if (failedAt == "open") {
        f_.prompts->chooseFileNext(path);
        trigger("mnuOpenConv");
        QCOMPARE(messages().size(), 2);
        QVERIFY(messages().last().startsWith("An error occurred while reading the file: " + path + ": "));
        f_.prompts->clear();
    }
    Module1::ScanlistDirty = true;
    question = question.arg(path);

    // No: the dialog again; cancelled there, the file keeps all it held, and
    // the New, Open or closing that asked for the save stops.
    QStringList asked;
    if (via == "close") {
        f_.prompts->answerNext(Prompt::Yes);
        asked << "Exit Kelmora?";
    }
    if (via != "Save") {
        f_.prompts->answerNext(Prompt::Yes);
        asked << kSaveQuestion;
    }
    f_.prompts->chooseFileNext(path);
    f_.prompts->answerNext(Prompt::No);
    f_.prompts->chooseFileNext(QString());
    asked << "[Save Frequency File dialog]" << question << "[Save Frequency File dialog]";
    if (via == "swap") {
        f_.prompts->answerNext(Prompt::No);
        asked << kSaveQuestion;
    }
    const QString otherModel = model == "BC895" ? "BC245" : "BC895";
    if (via == "Save") {
        QVERIFY(!f_.console->mnuSaveConv_Click());
    } else if (via == "close") {
        f_.console->close();
    } else if (via == "swap") {
        f_.sim->setModel(otherModel == "BC245" ? sim::Model::BC245 : sim::Model::BC895);
        f_.console->runTick();
    } else {
        trigger(via == "New" ? "mnuNew" : "mnuOpenConv");
    }
    QCOMPARE(messages(), asked);
    const int at = asked.indexOf(question);
    QCOMPARE(f_.prompts->requests[at - 1].defaultText, path);   // the name the dialog offered
    QCOMPARE(f_.prompts->requests[at].title, QString("Confirm Overwrite"));
    QCOMPARE(f_.prompts->requests[at].icon, Prompt::Question);
    QCOMPARE(f_.prompts->requests[at].buttons, Prompt::YesNo);
    QCOMPARE(contents(path), damaged);
    if (via == "swap") {
        // The other console takes over, and knows the file as well.
        QCOMPARE(Module1::Model, otherModel);
        f_.console = otherModel == "BC245" ? Module1::Form2() : Module1::Form4();
        QVERIFY(f_.console && f_.console->isVisible());
        f_.console->Scantimer.stop();
    } else {
        QVERIFY(Module1::ScanlistDirty);
        QVERIFY(!f_.console->isUnloaded());
        QVERIFY(!Module1::ProgramEnding());
    }

    // Another file is saved without the question; the damaged one is still asked about.
    const QString other = dir_->filePath("other.kff");
    f_.prompts->clear();
    f_.prompts->chooseFileNext(other);
    QVERIFY(f_.console->mnuSaveConv_Click());
    QCOMPARE(!f_.console->statusNote().isEmpty(), failedAt == "load");
    f_.prompts->chooseFileNext(path);
    f_.prompts->answerNext(Prompt::Yes);
    QVERIFY(f_.console->mnuSaveConv_Click());
    // The one question, also where the BC245XLT would ask about another existing file.
    QCOMPARE(messages(), (QStringList{"[Save Frequency File dialog]", "[Save Frequency File dialog]", question}));
    QCOMPARE(contents(path), FrequencyFile::Serialize(grids()));
    QCOMPARE(f_.console->statusNote(), QString());

    // Once written over, it is a file like any other.
    f_.prompts->clear();
    f_.prompts->chooseFileNext(path);
    QVERIFY(f_.console->mnuSaveConv_Click());
    QCOMPARE(messages(), QStringList{"[Save Frequency File dialog]"});
}

void TestFrequencyFiles::saveKeepsToTheReadersBound_data()
{
    addRowsAroundBound();
}

void TestFrequencyFiles::saveKeepsToTheReadersBound()
{
    // A tag typed without end into the BC245XLT grid: the file is written
    // only while Open and the start-up can read it back.
    QFETCH(int, over);
    const QString path = dir_->filePath("long.kff");
    QVERIFY(FrequencyFile::Write(path, markedImage("old")));
    const QByteArray before = contents(path);
    SaveSetting("BC245", "LastFreqFile", path);
    open("BC245");
    const qint64 bound = FileAccess::MaxBytes(FileAccess::Kind::FrequencyFile);
    MSFlexGrid& ch = *f_.console->MSFlexGrid1;
    ch.setTextMatrix(3, 7, QString());
    ch.setTextMatrix(3, 7, QString(bound + over - FrequencyFile::Serialize(grids()).size(), QLatin1Char('T')));
    QCOMPARE(FrequencyFile::Serialize(grids()).size(), bound + over);
    Module1::ScanlistDirty = true;
    f_.prompts->chooseFileNext(path);
    const bool saved = f_.console->mnuSaveConv_Click();

    QCOMPARE(saved, over <= 0);
    QCOMPARE(Module1::ScanlistDirty, !saved);
    if (!saved) {
        QCOMPARE(messages(), (QStringList{"[Save Frequency File dialog]",
                                          QString("An error occurred while saving the file: %1: The file would be too "
                                                  "large for a frequency file (%2 bytes; at most %3)")
                                              .arg(path).arg(bound + 1).arg(bound)}));
        QCOMPARE(contents(path), before);
        return;
    }
    QCOMPARE(messages(), QStringList{"[Save Frequency File dialog]"});
    QCOMPARE(QFileInfo(path).size(), bound + over);
    const std::optional<Image> back = FrequencyFile::Read(path);
    QVERIFY(back && *back == grids());
}

void TestFrequencyFiles::notesOutlastTheMenus_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("damaged");       // the last frequency file is one line short
    QTest::addColumn<bool>("portRefused");   // COM 1 names no device
    QTest::addColumn<bool>("stopped");       // an operation stopped at channel 150
    QTest::newRow("BC895XLT, a damaged file") << "BC895" << true << false << false;
    QTest::newRow("BC245XLT, a port refused") << "BC245" << false << true << false;
    QTest::newRow("BC245XLT, a damaged file and a stop") << "BC245" << true << false << true;
    QTest::newRow("BC895XLT, all but a stop") << "BC895" << true << true << false;
    QTest::newRow("BC895XLT, all three") << "BC895" << true << true << true;
}

void TestFrequencyFiles::notesOutlastTheMenus()
{
    // The status line's notes stay while the user goes to the File menu to
    // act on them: a pass of the mouse over the menu bar, or Alt+F and
    // Escape, leave them shown, on one line and whole in its tooltip.
    QFETCH(QString, model);
    QFETCH(bool, damaged);
    QFETCH(bool, portRefused);
    QFETCH(bool, stopped);
    const QString path = dir_->filePath("last.kff");
    if (damaged) {
        QByteArray bytes = FrequencyFile::Serialize(markedImage("x"));
        bytes.chop(bytes.size() - bytes.lastIndexOf('\n', bytes.size() - 2) - 1);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        SaveSetting(model, "LastFreqFile", path);
    }
    open(model);
    QVERIFY(f_.console);
    ConsoleWindow& c = *f_.console;
    if (stopped) {
        StopRule rule(&c);
        rule.stop("channel 150");
        rule.tellOnStatusLine("the download", "Channels 1 to 149 were kept.");
    }
    if (portRefused) {
        // Reconnected to a port that is gone.
        qputenv("KELMORA_COM1", "/dev/kelmora-no-such-port");
        QVERIFY(c.MSComm1.setPortOpen(false));
        QVERIFY(!c.OpenPort());
    }
    const QString note = c.statusNote();
    QStringList expected;
    if (portRefused)
        expected << "COM 1 (/dev/kelmora-no-such-port) cannot be opened";
    if (damaged)
        expected << path + " was read only in part (line 1300 is missing)";
    if (stopped)
        expected << "The scanner's reply for channel 150 could not be read, so the download stopped there.";
    qsizetype from = 0;
    for (const QString& part : expected) {
        from = note.indexOf(part, from);
        QVERIFY2(from >= 0, qPrintable(note));
    }

    // At its least size the window still fits the screen, less a title bar.
    const QSize least = c.minimumSizeHint().expandedTo(c.minimumSize());
    QVERIFY2(least.width() <= 1366 && least.height() <= 670,
             qPrintable(QString("%1x%2").arg(least.width()).arg(least.height())));
    c.resize(least);
    c.show();
    c.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&c, kWindowWaitMs));
    auto* label = c.findChild<QLabel*>("StatusNote");
    QVERIFY(label);
    QString firstShown;   // what the line shows at first, of the notes
    const auto shown = [&](const char* after) {
        QApplication::processEvents();
        QVERIFY2(label->isVisible() && label->toolTip() == note, after);
        if (firstShown.isEmpty())
            firstShown = label->text();
        QVERIFY2(!label->text().isEmpty() && label->text() == firstShown, after);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(), after);
        const QRect at(label->mapTo(&c, QPoint(0, 0)), label->size());
        QVERIFY2(c.rect().contains(at), after);
        QVERIFY2(label->contentsRect().height() >= label->fontMetrics().height(), after);
    };
    shown("at first");

    QMenuBar* bar = c.menuBar();
    // Moves through the window system, as the pointer's do: each menu title
    // is hovered in turn (and shows its empty status tip).
    for (QAction* menu : bar->actions()) {
        QTest::mouseMove(c.windowHandle(), bar->mapTo(&c, bar->actionGeometry(menu).center()));
        QCOMPARE(bar->activeAction(), menu);
    }
    QTest::mouseMove(c.windowHandle(), c.centralWidget()->mapTo(&c, QPoint(5, 5)));
    shown("after the mouse passed over the menu bar");

    QTest::keyClick(&c, Qt::Key_F, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup && popup == c.mnuFile);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    shown("after Alt+F and Escape");
}

void TestFrequencyFiles::typedChannelSurvivesARestart()
{
    QFETCH(QString, model);
    // File > New, a channel typed into the grid, File > Save, close, start again.
    open(model);
    const QString path = dir_->filePath("mine.kff");
    f_.prompts->chooseFileNext(path);
    trigger("mnuNew");
    f_.console->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(0);
    MSFlexGrid* grid = f_.console->MSFlexGrid1;
    grid->scrollTo(grid->model()->index(6, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(6, 0)).center());
    QCOMPARE(grid->Row(), 7);
    QTest::keyClicks(grid, "154.1");
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(Module1::ScanlistDirty);
    f_.prompts->chooseFileNext(path);
    trigger("mnuSaveConv");
    QVERIFY(!Module1::ScanlistDirty);
    f_.prompts->clear();
    f_.prompts->answerNext(Prompt::Yes);
    f_.console->close();
    QCOMPARE(messages(), QStringList{"Exit Kelmora?"});
    QVERIFY(Module1::ProgramEnding());
    settle();
    QVERIFY(!f_.console);

    Module1::ResetState();   // a new run of the program, same settings
    open(model);
    QCOMPARE(f_.console->windowTitle(), "Kelmora - " + path);
    QCOMPARE(f_.console->MSFlexGrid1->TextMatrix(7, 1), QString("154.1000"));
    QCOMPARE(f_.console->MSFlexGrid1->TextMatrix(7, 4), QString("X"));   // locked out, as New made it
    QVERIFY(f_.prompts->requests.isEmpty());
}

void TestFrequencyFiles::hiddenColumnsTravelBetweenConsoles()
{
    open("BC245");
    f_.console->MSFlexGrid1->setTextMatrix(3, 1, "155.1600");
    f_.console->MSFlexGrid1->setTextMatrix(3, 5, "X");       // line flag, hidden here
    f_.console->MSFlexGrid1->setTextMatrix(3, 6, "123.0");   // tone, hidden here
    const QString path = dir_->filePath("from245.kff");
    f_.prompts->chooseFileNext(path);
    QVERIFY(f_.console->mnuSaveConv_Click());
    const Image saved = grids();
    f_.tearDown();
    f_.setUp();
    open("BC895");
    f_.prompts->chooseFileNext(path);
    trigger("mnuOpenConv");
    QVERIFY(grids() == saved);
    QCOMPARE(f_.console->MSFlexGrid1->TextMatrix(3, 5), QString("X"));
    QCOMPARE(f_.console->MSFlexGrid1->TextMatrix(3, 6), QString("123.0"));
    QVERIFY(f_.console->MSFlexGrid1->ColWidth(6) > 0);
}

void TestFrequencyFiles::aFieldIsTextForItsCell()
{
    // Whatever a field holds reaches its cell as text and goes back to disk
    // unchanged; a huge one is shown cut, so that painting the grid stays quick.
    Image image = markedImage("text");
    image.channel(2, 7) = QString(3'000'000, QLatin1Char('W'));
    image.channel(3, 7) = "\",\"$(rm -rf ~)\r\n%s%n";
    image.talkgroup(4, 2) = QString::fromLatin1("\x01\x1b[2J\xff");
    const QString path = dir_->filePath("odd.kff");
    QVERIFY(FrequencyFile::Write(path, image));
    open("BC895");
    f_.prompts->chooseFileNext(path);
    trigger("mnuOpenConv");
    QVERIFY(grids() == image);
    MSFlexGrid& ch = *f_.console->MSFlexGrid1;
    QCOMPARE(ch.model()->data(ch.model()->index(1, 6), Qt::DisplayRole).toString().size(), 1000);
    QCOMPARE(ch.model()->data(ch.model()->index(2, 6), Qt::DisplayRole).toString(), image.channel(3, 7));
    const QString copy = dir_->filePath("copy.kff");
    f_.prompts->chooseFileNext(copy);
    QVERIFY(f_.console->mnuSaveConv_Click());
    QCOMPARE(contents(copy), contents(path));
}

void TestFrequencyFiles::exitSavesFirst()
{
    open("BC245");
    f_.console->MSFlexGrid1->setTextMatrix(8, 1, "462.5625");
    Module1::ScanlistDirty = true;
    const QString path = dir_->filePath("at-exit.kff");
    f_.prompts->answerNext(Prompt::Yes);   // "Exit Kelmora?"
    f_.prompts->answerNext(Prompt::Yes);   // "Save Changes to Scanlist File?"
    f_.prompts->chooseFileNext(path);
    f_.console->close();
    QCOMPARE(messages(), (QStringList{"Exit Kelmora?", kSaveQuestion, "[Save Frequency File dialog]"}));
    QVERIFY(Module1::ProgramEnding());
    QVERIFY(!Module1::ScanlistDirty);
    const std::optional<Image> saved = FrequencyFile::Read(path);
    QVERIFY(saved && saved->channel(8, 1) == "462.5625");
}

void TestFrequencyFiles::swapAsksAgainAfterACancelledSave()
{
    // A swap cannot stop: a save chosen but cancelled brings the question
    // back, and only an explicit No lets the changes go.
    open("BC895");
    Module1::ScanlistDirty = true;
    f_.prompts->answerNext(Prompt::Yes);
    f_.prompts->chooseFileNext(QString());
    f_.prompts->answerNext(Prompt::No);
    f_.sim->setModel(sim::Model::BC245);
    f_.console->runTick();
    QCOMPARE(messages(), (QStringList{kSaveQuestion, "[Save Frequency File dialog]", kSaveQuestion}));
    QCOMPARE(Module1::Model, QString("BC245"));
    QVERIFY(Module1::Form2() && Module1::Form2()->isVisible());
    QVERIFY(!Module1::ProgramEnding());
}

KELMORA_TEST_MAIN(TestFrequencyFiles)
#include "test_frequency_files.moc"
