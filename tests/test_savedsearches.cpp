// The saved searches and the search limit boxes of both consoles, driven as
// a user drives them, against the simulated scanner and the real
// Searchlist.txt in the program's folder.
#include "support/fifo.h"
#include "support/fixtures.h"
#include "support/testmain.h"

#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "consoles.h"
#include "files/searchfile.h"
#include "link/module1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

using namespace testing;

namespace {

QString listPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Searchlist.txt"));
}

void writeList(const QByteArray& bytes)
{
    // Replaces whatever sits at the list path with exactly `bytes`. An empty array leaves an empty
    // file there, which init and cleanup use so that each test starts and ends with an empty list.
    // A failing QVERIFY returns only from this helper, so the calling test records the failure and
    // carries on.
    QDir(listPath()).removeRecursively();   // a test may have left a folder in its place
    // Removing a file or FIFO left at the path makes the open below create a new regular file
    // rather than write into a leftover pipe.
    QFile::remove(listPath());
    QFile f(listPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readList()
{
    QFile f(listPath());
    // Returns the marker "<missing>" when the file cannot be opened, so a comparison can tell a
    // removed list from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Builds n well-formed records numbered 0 to n-1, each from 146 to 148 and named s plus its index.
// For example, records(2) is 0,146,148,"s0" and 1,146,148,"s1", each ended by CR LF.
QByteArray records(int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += QByteArray::number(i) + ",146,148,\"s" + QByteArray::number(i) + "\"\r\n";
    return out;
}

// The texts of a list widget's rows in order, for comparing with the expected names.
QStringList items(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Three valid records whose shown names are, in order, Two metres, All and UHF. The second spans
// 29 to 956, the edges the range tests accept.
const QByteArray kThree = "0,146.52,148.005,\"Two metres\"\r\n"
                          "1,29,956,\"All\"\r\n"
                          "2,450,470,\"UHF\"\r\n";

// The controls of the saved searches, the same on both consoles.
struct Searches {
    // Filled by open(). Every pointer aims into the same console form, so a Searches is only
    // usable while that form exists.
    ConsoleWindow* form = nullptr;
    QListWidget* list = nullptr;
    QLineEdit* lower = nullptr;
    QLineEdit* upper = nullptr;
    QPushButton* save = nullptr;
    QMenu* menu = nullptr;
    // The pop-up menu's first action. Its text names the selected search, and triggering it runs
    // that search.
    QAction* searchItem = nullptr;
    // These call the console's own handlers directly: save-as, the list's double click that runs
    // the selected search, the delete menu item, and mouse down.
    std::function<void()> saveSearchAs;
    std::function<void()> run;
    std::function<void()> deleteSelected;
    // Takes the button as an int. The tests pass 2 for the right button and 1 for the left.
    std::function<void(int)> mouseDown;
};

// A double click on item `row` of a list: press, release, the second press, release.
void doubleClick(QListWidget* list, Qt::MouseButton button, int row)
{
    // Aims at the centre of the row's rectangle in the viewport, because mouse events for a list's
    // items go to its viewport and not to the list widget.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mousePress(list->viewport(), button, {}, at);
    QTest::mouseRelease(list->viewport(), button, {}, at);
    // mouseDClick sends only the double-click event, so the presses and releases around it are
    // sent separately to make up the whole sequence.
    QTest::mouseDClick(list->viewport(), button, {}, at);
    QTest::mouseRelease(list->viewport(), button, {}, at);
}

// Spies on the keyboard map: which typed keys the controls forward to it.
template <class Form>
class KeySpy : public Form {
public:
    // Collects the key code of every key press a control hands on to the form's keyboard map,
    // instead of acting on it.
    QList<int> keys;
    // Has to match the form's virtual handler exactly, int reference included, for the override to
    // compile.
    void SSTab1_KeyPress(int& keyAscii) override { keys << keyAscii; }
};

} // namespace

// QtTest calls init before and cleanup after every test function, and again for every data row.
class TestSavedSearches : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadShowsTheGoodRecords_data();
    void loadShowsTheGoodRecords();
    void saveKeepsFourDecimals_data();
    void saveKeepsFourDecimals();
    void saveRefused_data();
    void saveRefused();
    void unreadableFileIsNeverRewritten_data();
    void unreadableFileIsNeverRewritten();
    void saveKeepsToTheReadersBound_data();
    void saveKeepsToTheReadersBound();
    void searchCap_data();
    void searchCap();
    void runSendsLimitsThenAsks_data();
    void runSendsLimitsThenAsks();
    void runRefusesLimitsOutOfRange_data();
    void runRefusesLimitsOutOfRange();
    void runWithoutTheFileStillAsks_data();
    void runWithoutTheFileStillAsks();
    void deleteRemovesOnlyTheChosenRecord_data();
    void deleteRemovesOnlyTheChosenRecord();
    void deleteAnsweredNo();
    void popUpMenu_data();
    void popUpMenu();
    void longNamesShownWhole_data();
    void longNamesShownWhole();
    void limitEnter_data();
    void limitEnter();
    void limitTypingAndTheTick_data();
    void limitTypingAndTheTick();
    void limitBoxSelectsItsTextOnFocus();
    void limitTypedAfterAClick_data();
    void limitTypedAfterAClick();
    void limitBoxWithTheFocusFollowsTheScanner_data();
    void limitBoxWithTheFocusFollowsTheScanner();
    void keysGoOnToTheKeyboardMap();

private:
    Searches open(const QString& model);
    // The commands the simulator received since its last clearCommands, as Qt strings.
    QStringList sent() const { return toQt(sim_->commands()); }

    // Replaced by each open(). cleanup resets it only after resetProgram, so the simulator still
    // exists while the program is being reset.
    std::unique_ptr<sim::ScannerSim> sim_;
    // Records each message box and input request, and hands out the answers queued by typeNext and
    // answerNext.
    std::unique_ptr<PromptRecorder> prompts_;
    // open() sets this to zero, so beeps made while a console starts are not counted.
    std::unique_ptr<BeepCounter> beeps_;
};

void TestSavedSearches::initTestCase()
{
    // Runs once for the whole test run, before any test opens a console.
    RegisterConsoles();
}

void TestSavedSearches::init()
{
    resetProgram();
    // The list is empty rather than missing. A missing list is an error case that saveRefused and
    // runWithoutTheFileStillAsks create on purpose.
    writeList(QByteArray());
    prompts_ = std::make_unique<PromptRecorder>();
    beeps_ = std::make_unique<BeepCounter>();
}

void TestSavedSearches::cleanup()
{
    // The recorders go first, then the program, then the simulator. The list is emptied last,
    // which also removes a folder or an oversized file a test put at the path, so it does not
    // reach the next test.
    beeps_.reset();
    prompts_.reset();
    resetProgram();
    sim_.reset();
    writeList(QByteArray());
}

Searches TestSavedSearches::open(const QString& model)
{
    // Starts the matching simulator and opens its console, Form4 for "BC895" and Form2 for any
    // other string. It then gathers the same controls from both forms; only the menu member's
    // spelling differs between them.
    sim_ = startSim(model == "BC895" ? sim::Model::BC895 : sim::Model::BC245);
    Searches s;
    if (model == "BC895") {
        auto* f = openConsole<Form4>(model);
        s = {f, f->List3, f->LLimit, f->Ulimit, f->Command4, f->mnuSearchList, f->mnuSLSearch,
             [f] { f->Command4_Click(); }, [f] { f->List3_DblClick(); }, [f] { f->mnuSLDelete_Click(); },
             [f](int b) { f->List3_MouseDown(b); }};
    } else {
        auto* f = openConsole<Form2>(model);
        s = {f, f->List3, f->LLimit, f->Ulimit, f->Command4, f->mnuSearchlist, f->mnuSLSearch,
             [f] { f->Command4_Click(); }, [f] { f->List3_DblClick(); }, [f] { f->mnuSLDelete_Click(); },
             [f](int b) { f->List3_MouseDown(b); }};
    }
    // Commands, prompts and beeps from start-up are cleared so each test sees only what its own
    // steps cause. unreadableFileIsNeverRewritten opens its console without this helper so that it
    // can still see the start-up message.
    sim_->clearCommands();
    prompts_->clear();
    beeps_->count = 0;
    return s;
}

void TestSavedSearches::loadShowsTheGoodRecords_data()
{
    // The two models, one row each; several other tests reuse these rows.
    QTest::addColumn<QString>("model");
    QTest::newRow("BC895") << "BC895";
    QTest::newRow("BC245") << "BC245";
}

void TestSavedSearches::loadShowsTheGoodRecords()
{
    QFETCH(QString, model);
    // Of four lines, only two records show. A name with inner quotes and a line of control bytes
    // are skipped, while a comma inside the quotes stays part of the name.
    writeList("0,146.52,148,\"Two metres\"\r\n"
              "1,146,148,\"The \"big\" one\"\r\n"   // written by older software: skipped
              "\x01\x02 junk\r\n"
              "2,450,470,\"UHF, county\"\r\n");
    const Searches s = open(model);
    QCOMPARE(items(s.list), (QStringList{"Two metres", "UHF, county"}));
    QVERIFY(prompts_->requests.isEmpty());
}

void TestSavedSearches::saveKeepsFourDecimals_data()
{
    loadShowsTheGoodRecords_data();
}

void TestSavedSearches::saveKeepsFourDecimals()
{
    QFETCH(QString, model);
    // One record is already there, so the new one must be appended with the next index, 1.
    writeList("0,29,956,\"All\"\r\n");
    Searches s = open(model);
    // The record keeps the limits with trailing zeros dropped: 146.5200 is stored as 146.52, and
    // 148.005 stays as it is.
    s.lower->setText("146.5200");
    s.upper->setText("148.005");
    prompts_->typeNext("Two metres, FM");
    s.saveSearchAs();

    QCOMPARE(prompts_->requests.size(), 1);
    QCOMPARE(prompts_->requests[0].kind, Prompt::Request::Input);
    QCOMPARE(prompts_->requests[0].text, QString("Enter the name for this search:"));
    QCOMPARE(readList(), QByteArray("0,29,956,\"All\"\r\n1,146.52,148.005,\"Two metres, FM\"\r\n"));
    QCOMPARE(items(s.list), (QStringList{"All", "Two metres, FM"}));
    // Saving only writes the file and the list; nothing goes to the scanner.
    QVERIFY(sent().isEmpty());

    // Run on either console, the search sends its four decimals.
    s.list->setCurrentRow(1);
    // Answering No to "Start searching now?" stops the run once the limits are sent.
    prompts_->answerNext(Prompt::No);
    s.run();
    // A limit goes out as MHz times 10,000 in eight zero-padded digits. 146.52 gives 1465200, sent
    // as LL01465200, and 148.005 gives LU01480050.
    QVERIFY(sent().contains("LL01465200"));
    QVERIFY(sent().contains("LU01480050"));
}

void TestSavedSearches::saveRefused_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<QString>("message");   // "" none
    QTest::addColumn<int>("beeps");

    const QString missing = "Searchlist.txt is missing! You should re-install Kelmora to replace this file.";
    const QString badName = "A search name cannot hold a double quote or a control character. "
                            "Please choose another name.";
    const QString badLimits = "The Lower Limit and the Upper Limit must be numbers in MHz. "
                              "Please correct them and save the search again.";
    for (const char* model : {"BC895", "BC245"}) {
        // Each row is named after its model and case, so the rows of the two models stay distinct.
        auto row = [&](const char* what) -> QTestData& { return QTest::newRow(qPrintable(QString("%1 %2").arg(model, what))); };
        // An empty name cancels quietly: no message, no beep, and the file is left as it was.
        row("empty name") << model << "" << "146" << "148" << true << "" << 0;
        row("double quote") << model << "The \"big\" one" << "146" << "148" << true << badName << 0;
        row("line break") << model << "two\r\nlines" << "146" << "148" << true << badName << 0;
        row("tab") << model << "a\tb" << "146" << "148" << true << badName << 0;
        // Bad limits beep once, while a bad name or a missing file only shows its message.
        row("lower not a number") << model << "x" << "abc" << "148" << true << badLimits << 1;
        row("upper empty") << model << "x" << "146" << "" << true << badLimits << 1;
        row("lone point") << model << "x" << "." << "148" << true << badLimits << 1;
        // The file is removed after the console has loaded it, so the list still shows the three
        // names.
        row("file missing") << model << "x" << "146" << "148" << false << missing << 0;
    }
}

void TestSavedSearches::saveRefused()
{
    QFETCH(QString, model);
    QFETCH(QString, name);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(bool, fileThere);
    QFETCH(QString, message);
    QFETCH(int, beeps);

    writeList(kThree);
    Searches s = open(model);
    if (!fileThere)
        QFile::remove(listPath());
    s.lower->setText(lower);
    s.upper->setText(upper);
    prompts_->typeNext(name);
    s.saveSearchAs();

    QStringList expected{"Enter the name for this search:"};
    if (!message.isEmpty())
        expected << message;
    // Every case first asks for the name; a refusal, if there is one, is the only other prompt.
    QCOMPARE(prompts_->texts(), expected);
    QCOMPARE(beeps_->count, beeps);
    // In no case is anything written, and the list on screen keeps the three loaded names.
    QCOMPARE(readList(), fileThere ? kThree : QByteArray("<missing>"));
    QCOMPARE(items(s.list), (QStringList{"Two metres", "All", "UHF"}));
}

void TestSavedSearches::unreadableFileIsNeverRewritten_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("why");
    QTest::newRow("a folder") << "folder" << "Not a file";
    QTest::newRow("a FIFO") << "fifo" << "Not a file";
    // A file one byte larger than kSearchListMaxBytes is refused by its size, and the message
    // quotes that size.
    QTest::newRow("one byte over the bound") << "big"
                                             << QString("The file is too large for the search list (%1 bytes)")
                                                    .arg(kSearchListMaxBytes + 1);
}

void TestSavedSearches::unreadableFileIsNeverRewritten()
{
    // A folder, a FIFO or an oversized file where the list should be: there,
    // but not readable as the list. The start-up names it and neither waits
    // on it nor replaces it.
    QFETCH(QString, what);
    QFETCH(QString, why);
    // Removes the empty file init wrote, so a FIFO or a folder can be made at the path.
    QFile::remove(listPath());
    std::unique_ptr<Fifo> pipe;
    if (what == "fifo") {
        // Kept in a unique_ptr so that the pipe lasts until the end of the test.
        pipe = std::make_unique<Fifo>(listPath());
        QVERIFY(pipe->made());
    } else if (what == "folder") {
        QVERIFY(QDir().mkpath(listPath()));
    } else {
        QFile f(listPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(kSearchListMaxBytes + 1));
    }
    // The console is opened directly, not through open(), so the start-up message is still
    // recorded.
    sim_ = startSim(sim::Model::BC895);
    auto* form = openConsole<Form4>("BC895");
    // The start-up message and the refused save share this start: the path, then the reason in
    // parentheses.
    const QString named = listPath() + " could not be read (" + why + "); ";
    QCOMPARE(prompts_->texts(), QStringList{named + "the list of saved searches starts empty."});
    QCOMPARE(prompts_->requests[0].title, QString("File Error Encountered"));
    QCOMPARE(form->List3->count(), 0);

    prompts_->clear();
    form->LLimit->setText("146");
    form->Ulimit->setText("148");
    prompts_->typeNext("x");
    form->Command4_Click();
    // After the clear, the name request is the first prompt and the refusal is the second.
    QCOMPARE(prompts_->requests.size(), 2);
    QCOMPARE(prompts_->requests[1].text, named + "the search was not saved.");
    // Afterwards the path must hold the same kind of object as before: still a FIFO, still a
    // folder, or a file still exactly one byte over the bound.
    if (what == "fifo") {
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(listPath()).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    } else if (what == "folder") {
        QVERIFY(QFileInfo(listPath()).isDir());
        QVERIFY(QDir(listPath()).removeRecursively());
    } else {
        QCOMPARE(QFileInfo(listPath()).size(), kSearchListMaxBytes + 1);
    }
}

void TestSavedSearches::saveKeepsToTheReadersBound_data()
{
    QTest::addColumn<int>("over");         // the list with the new search, beyond the bound
    QTest::addColumn<int>("nameLength");   // 0: some 3,000 characters
    QTest::newRow("bound - 1") << -1 << 0;
    QTest::newRow("bound") << 0 << 0;
    QTest::newRow("bound + 1") << 1 << 0;
    // A name of one character would just fit.
    QTest::newRow("bound + 1, a name of two") << 1 << 2;
    // No name is short enough: only fewer searches make room.
    QTest::newRow("bound + 2, a name of two") << 2 << 2;
}

void TestSavedSearches::saveKeepsToTheReadersBound()
{
    // A long list on the console without a cap: the save is refused where
    // the list could no longer be read back, saying why and what makes room,
    // and what it says makes room does.
    QFETCH(int, over);
    QFETCH(int, nameLength);
    const qint64 max = kSearchListMaxBytes;
    auto head = [](int index) { return QByteArray::number(index) + ",146,148,\""; };
    // Short records, the last one's name padded so that the list ends where
    // a name of `nameLength` takes it to the bound + `over`.
    const qint64 leave = nameLength > 0 ? nameLength + 3 : 4000;
    QByteArray list;
    int n = 0;
    for (;;) {
        // room is how many name characters the record being added can take so that the next
        // record, holding the final name, ends exactly at max + over. While room is above 40, the
        // record gets a one-letter name. The first time it is not, the record takes exactly room
        // letters and the loop stops.
        const qint64 room = max + over - leave - list.size() - head(n).size() - 3 - head(n + 1).size();
        list += head(n++) + QByteArray(room <= 40 ? int(room) : 1, 's') + "\"\r\n";
        if (room <= 40)
            break;
    }
    writeList(list);
    Searches s = open("BC895");
    QCOMPARE(s.list->count(), n);
    // The name fills whatever is left up to max + over after head(n) and the closing three bytes.
    // That is 2 for a name of two, and otherwise leave - 3 = 3,997.
    const QString name(int(max + over - list.size() - head(n).size() - 3), QLatin1Char('n'));
    QVERIFY(nameLength > 0 ? name.size() == nameLength : name.size() > 3000);
    s.lower->setText("146");
    s.upper->setText("148");
    prompts_->typeNext(name);
    s.saveSearchAs();

    // At or under the bound the save goes through, and a fresh start of the other console reads
    // the whole list back without a message.
    if (over <= 0) {
        QCOMPARE(prompts_->texts(), QStringList{"Enter the name for this search:"});
        QCOMPARE(readList(), list + head(n) + name.toLatin1() + "\"\r\n");
        QCOMPARE(s.list->count(), n + 1);
        QCOMPARE(s.list->item(n)->text(), name);
        // The next start lists it.
        resetProgram();
        s = open("BC245");
        QVERIFY(prompts_->requests.isEmpty());
        QCOMPARE(s.list->count(), n + 1);
        return;
    }
    // Chopping `over` characters must leave at least one. With a name of two and over 1, a
    // one-letter name fits; with over 2, none can.
    const bool shorterNameFits = name.size() - 1 >= over;
    const QString refused = QString("An error occurred while saving the file: %1: The file would be too large for "
                                    "the search list (%2 bytes; at most %3). Please delete saved searches you no "
                                    "longer need (right-click one in the list and choose Delete Search), ")
                                .arg(listPath())
                                .arg(max + over)
                                .arg(max)
        + (shorterNameFits ? "or save this one under a shorter name." : "then save this one again.");
    QCOMPARE(prompts_->texts(), (QStringList{"Enter the name for this search:", refused}));
    QCOMPARE(prompts_->requests[1].title, QString("File Error Encountered"));
    QCOMPARE(readList(), list);
    QCOMPARE(s.list->count(), n);

    // The way out, as the message gives it.
    prompts_->clear();
    QString saved = name;
    // Follows the message's own advice: shorten the name by exactly the excess, or delete the
    // first search and save the full name again.
    if (shorterNameFits) {
        saved.chop(over);
    } else {
        s.list->setCurrentRow(0);
        prompts_->answerNext(Prompt::Yes);
        s.deleteSelected();
        QCOMPARE(s.list->count(), n - 1);
        // The file is read again after the delete, because the remaining records have been
        // renumbered.
        list = readList();
    }
    prompts_->typeNext(saved);
    s.saveSearchAs();
    QCOMPARE(prompts_->texts().last(), QString("Enter the name for this search:"));
    // The appended record's index is the count before the save, which is one less than the list's
    // new count.
    QCOMPARE(readList(), list + head(s.list->count() - 1) + saved.toLatin1() + "\"\r\n");
    QCOMPARE(s.list->item(s.list->count() - 1)->text(), saved);
}

void TestSavedSearches::searchCap_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("already");
    QTest::addColumn<bool>("saved");
    // The Form2 console refuses a save once 200 searches exist, even when more were written by the
    // other console. The Form4 rows save at 200 and at 300.
    QTest::newRow("BC245, 199 saved") << "BC245" << 199 << true;
    QTest::newRow("BC245, 200 saved") << "BC245" << 200 << false;
    QTest::newRow("BC245, 230 saved by the other console") << "BC245" << 230 << false;
    QTest::newRow("BC895, 200 saved") << "BC895" << 200 << true;
    QTest::newRow("BC895, 300 saved") << "BC895" << 300 << true;
}

void TestSavedSearches::searchCap()
{
    QFETCH(QString, model);
    QFETCH(int, already);
    QFETCH(bool, saved);

    // Every record loads, up to 300 in these rows; the cap only stops saving.
    writeList(records(already));
    Searches s = open(model);
    QCOMPARE(s.list->count(), already);
    s.lower->setText("146");
    s.upper->setText("148");
    prompts_->typeNext("new");
    s.saveSearchAs();

    if (saved) {
        QCOMPARE(readList(), records(already) + QByteArray::number(already) + ",146,148,\"new\"\r\n");
        QCOMPARE(s.list->count(), already + 1);
        QCOMPARE(prompts_->requests.size(), 1);
    } else {
        QCOMPARE(readList(), records(already));
        QCOMPARE(s.list->count(), already);
        QCOMPARE(prompts_->requests.size(), 2);
        const Prompt::Request& q = prompts_->requests[1];
        QCOMPARE(q.text, QString("You may only have up to 200 Custom Searches Saved."));
        QCOMPARE(q.title, QString("Maximum Saved Searches Exceeded"));
        QCOMPARE(q.icon, Prompt::Exclamation);
    }
}

void TestSavedSearches::runSendsLimitsThenAsks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("after");   // what follows the limits
    QTest::newRow("BC895 yes") << "BC895" << int(Prompt::Yes) << QStringList{"KEY09"};
    QTest::newRow("BC895 no") << "BC895" << int(Prompt::No) << QStringList{"KEY00"};
    QTest::newRow("BC245 yes") << "BC245" << int(Prompt::Yes) << QStringList{"KEY09"};
    // A No on the Form2 console sends nothing after the limits, while on the Form4 console it
    // sends KEY00.
    QTest::newRow("BC245 no") << "BC245" << int(Prompt::No) << QStringList{};
}

void TestSavedSearches::runSendsLimitsThenAsks()
{
    QFETCH(QString, model);
    QFETCH(int, answer);
    QFETCH(QStringList, after);

    writeList(kThree);
    Searches s = open(model);
    // The scanner starts in another mode, so that the MD query and the mode shown after the run
    // can be checked.
    sim_->setMode("MD02");
    s.list->setCurrentRow(0);
    prompts_->answerNext(Prompt::Answer(answer));
    s.run();

    // KEY00 and MD come first, then both limits, then whatever the answer adds.
    QCOMPARE(sent(), QStringList({"KEY00", "MD", "LL01465200", "LU01480050"}) + after);
    QCOMPARE(s.form->mode->text(), QString("MD00"));   // the scanner's mode after SCAN
    // The boxes show the run's limits as the record writes them, not padded to four decimals.
    QCOMPARE(s.lower->text(), QString("146.52"));
    QCOMPARE(s.upper->text(), QString("148.005"));
    QCOMPARE(prompts_->requests.size(), 1);
    const Prompt::Request& q = prompts_->requests[0];
    QCOMPARE(q.text, QString("Start searching now?"));
    QCOMPARE(q.title, QString("Confirm Search"));
    QCOMPARE(q.icon, Prompt::Question);
    QCOMPARE(q.buttons, Prompt::YesNo);

    // The scanner holds the limits.
    const sim::ScannerState held = sim_->state();
    // The Form2 state holds its limits in an int, widened here to long for the comparison.
    QCOMPARE(model == "BC895" ? held.bc895.lowerLimit : long(held.bc245.lowerLimit), 1465200L);
    QCOMPARE(model == "BC895" ? held.bc895.upperLimit : long(held.bc245.upperLimit), 1480050L);
}

void TestSavedSearches::runRefusesLimitsOutOfRange_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("why");   // "": sent, then asked
    // 29 and 956 are accepted. Values just outside, 28.9999 and 956.0001, are refused.
    const QString range = " outside the scanner's search range of 29 to 956 MHz. "
                          "Delete it and save it again with limits in that range.";
    for (const char* model : {"BC895", "BC245"}) {
        auto row = [&](const char* what) -> QTestData& { return QTest::newRow(qPrintable(QString("%1 %2").arg(model, what))); };
        row("both bounds") << model << QByteArray("0,29,956,\"x\"") << "";
        row("lower below") << model << QByteArray("0,28.9999,956,\"Air, low\"")
                           << "The search \"Air, low\" cannot be run: its lower limit of 28.9999 MHz is" + range;
        row("upper above") << model << QByteArray("0,29,956.0001,\"x\"")
                           << "The search \"x\" cannot be run: its upper limit of 956.0001 MHz is" + range;
        // When both limits are out, one sentence names both, each as the file writes it.
        row("both far out") << model << QByteArray("0,-5,100000000,\"x\"")
                            << "The search \"x\" cannot be run: its lower limit of -5 MHz and its upper limit of "
                               "100000000 MHz are" + range;
    }
}

void TestSavedSearches::runRefusesLimitsOutOfRange()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, record);
    QFETCH(QString, why);

    writeList(record + "\r\n");
    Searches s = open(model);
    // One tick first, so the boxes hold the scanner's limits, which a refused run must leave in
    // place.
    s.form->runTick();
    const QStringList boxes{s.lower->text(), s.upper->text()};
    // Commands from that tick are cleared, so only the run's commands are compared.
    sim_->clearCommands();
    s.list->setCurrentRow(0);
    prompts_->answerNext(Prompt::Yes);
    s.run();
    if (why.isEmpty()) {
        QCOMPARE(sent(), (QStringList{"KEY00", "MD", "LL00290000", "LU09560000", "KEY09"}));
        QCOMPARE(prompts_->texts(), QStringList{"Start searching now?"});
        return;
    }
    // Neither limit goes out, and no search is offered.
    QCOMPARE(sent(), (QStringList{"KEY00", "MD"}));
    QCOMPARE(prompts_->requests.size(), 1);
    const Prompt::Request& q = prompts_->requests[0];
    QCOMPARE(q.text, why);
    QCOMPARE(q.title, QString("Invalid Search Limits"));
    QCOMPARE(q.icon, Prompt::Exclamation);
    QCOMPARE(q.buttons, Prompt::OKOnly);
    QCOMPARE((QStringList{s.lower->text(), s.upper->text()}), boxes);   // still the scanner's limits
}

void TestSavedSearches::runWithoutTheFileStillAsks_data()
{
    loadShowsTheGoodRecords_data();
}

void TestSavedSearches::runWithoutTheFileStillAsks()
{
    QFETCH(QString, model);
    writeList(kThree);
    Searches s = open(model);
    // Removed after loading, so the list still offers the record but its limits can no longer be
    // read.
    QFile::remove(listPath());
    s.list->setCurrentRow(2);
    s.run();
    QCOMPARE(prompts_->texts(),
             (QStringList{"Searchlist.txt is missing! You should re-install Kelmora to replace this file.",
                          "Start searching now?"}));
    // With no limits to send, the run goes straight from MD to KEY09, after the missing-file
    // message.
    QCOMPARE(sent(), (QStringList{"KEY00", "MD", "KEY09"}));
}

void TestSavedSearches::deleteRemovesOnlyTheChosenRecord_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QByteArray>("after");
    for (const char* model : {"BC895", "BC245"}) {
        auto row = [&](const char* what) -> QTestData& { return QTest::newRow(qPrintable(QString("%1 %2").arg(model, what))); };
        // There are two records named b, and only the chosen one, the last, is removed; the choice
        // goes by position, not by name.
        row("one of two of the same name")
            << model << QByteArray("0,101,102,\"a\"\r\n1,103,104,\"b\"\r\n2,105,106,\"b\"\r\n") << 2
            << QByteArray("0,101,102,\"a\"\r\n1,103,104,\"b\"\r\n");
        // Later records are renumbered, so the indexes stay consecutive from 0.
        row("the middle one, renumbered")
            << model << QByteArray("0,101,102,\"a\"\r\n1,103,104,\"b\"\r\n2,105,106,\"c\"\r\n") << 1
            << QByteArray("0,101,102,\"a\"\r\n1,105,106,\"c\"\r\n");
        // A line that is not a record stays in place and is not counted, and the record after it
        // becomes index 0.
        row("a damaged line stays")
            << model << QByteArray("0,101,102,\"a\"\r\nno record\r\n1,103,104,\"b\"\r\n") << 0
            << QByteArray("no record\r\n0,103,104,\"b\"\r\n");
    }
    // The expected file skips i = 250 and numbers the rest with k, so s251 becomes index 250.
    QTest::newRow("BC895 record 250 of 300") << "BC895" << records(300) << 250
                                            << [] {
                                                   QByteArray out;
                                                   for (int i = 0, k = 0; i < 300; ++i)
                                                       if (i != 250)
                                                           out += QByteArray::number(k++) + ",146,148,\"s"
                                                               + QByteArray::number(i) + "\"\r\n";
                                                   return out;
                                               }();
}

void TestSavedSearches::deleteRemovesOnlyTheChosenRecord()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, file);
    QFETCH(int, chosen);
    QFETCH(QByteArray, after);

    writeList(file);
    Searches s = open(model);
    s.list->setCurrentRow(chosen);
    // The name is taken before the delete, to build the expected question.
    const QString name = s.list->currentItem()->text();
    s.deleteSelected();
    QCOMPARE(prompts_->requests.size(), 1);
    const Prompt::Request& q = prompts_->requests[0];
    QCOMPARE(q.text, "Delete search: " + name + "?");
    QCOMPARE(q.title, QString("Confirm Delete"));
    QCOMPARE(q.icon, Prompt::Question);
    QCOMPARE(q.buttons, Prompt::YesNo);
    QCOMPARE(readList(), after);
    // The list shows as many rows as the parsed file has records, so a damaged line adds no row.
    QCOMPARE(s.list->count(), SearchListFile::parse(after).recordCount());
    QVERIFY(sent().isEmpty());

    // What followed the deleted record runs from its new place.
    if (chosen + 1 < SearchListFile::parse(file).recordCount()) {
        const SavedSearch next = SearchListFile::parse(file).records()[chosen + 1];
        s.list->setCurrentRow(chosen);
        QCOMPARE(s.list->currentItem()->text(), next.name);
        s.run();
        // The upper limit is formatted like the scanner command, MHz times 10,000 in eight
        // zero-padded digits. For example, 106 gives LU01060000.
        QVERIFY(sent().contains("LU" + QString("%1").arg(qRound(next.upper * 10000), 8, 10, QChar('0'))));
    }
}

void TestSavedSearches::deleteAnsweredNo()
{
    // Answering No to Confirm Delete leaves both the file, byte for byte, and the list unchanged.
    writeList(kThree);
    Searches s = open("BC895");
    s.list->setCurrentRow(1);
    prompts_->answerNext(Prompt::No);
    s.deleteSelected();
    QCOMPARE(readList(), kThree);
    QCOMPARE(s.list->count(), 3);
}

void TestSavedSearches::popUpMenu_data()
{
    loadShowsTheGoodRecords_data();
}

void TestSavedSearches::popUpMenu()
{
    QFETCH(QString, model);
    writeList(kThree);
    Searches s = open(model);
    // The form is shown, so that the menu can become visible and clicks reach the list's viewport.
    s.form->show();

    // Nothing selected: a beep, no menu.
    s.mouseDown(2);
    QCOMPARE(beeps_->count, 1);
    QVERIFY(!s.menu->isVisible());

    // The left button does nothing.
    s.list->setCurrentRow(2);
    s.mouseDown(1);
    QVERIFY(!s.menu->isVisible());

    // A right click on a name takes it and pops up the menu for it.
    QListWidgetItem* all = s.list->item(1);
    QTest::mouseClick(s.list->viewport(), Qt::RightButton, {}, s.list->visualItemRect(all).center());
    QCOMPARE(s.list->currentRow(), 1);
    QVERIFY(s.menu->isVisible());
    // The menu has exactly two items: the run item, which is also the default, and the delete
    // item.
    QCOMPARE(s.menu->actions().size(), 2);
    QCOMPARE(s.searchItem->text(), QString("&Search All"));
    QCOMPARE(s.menu->defaultAction(), s.searchItem);
    QCOMPARE(s.menu->actions()[1]->text(), QString("&Delete Search"));
    QCOMPARE(s.menu->actions()[1]->objectName(), QString("mnuSLDelete"));
    s.menu->hide();

    // A double click with the right button runs nothing.
    doubleClick(s.list, Qt::RightButton, 1);
    QVERIFY(sent().isEmpty());
    // Hidden again in case the right button's presses popped the menu up.
    s.menu->hide();

    // Its first item runs the search.
    prompts_->answerNext(Prompt::Yes);
    s.searchItem->trigger();
    // A Yes runs All: its 29 to 956 limits go out before KEY09.
    QCOMPARE(sent(), (QStringList{"KEY00", "MD", "LL00290000", "LU09560000", "KEY09"}));

    // Its second deletes it, after the question.
    s.menu->actions()[1]->trigger();
    QCOMPARE(items(s.list), (QStringList{"Two metres", "UHF"}));

    // A double click with the left button runs the search under the mouse.
    sim_->clearCommands();
    prompts_->answerNext(Prompt::No);
    doubleClick(s.list, Qt::LeftButton, 1);
    // After the delete, row 1 is UHF, so its 450 to 470 limits go out. Only the first four
    // commands are compared, because the scan depends on the No.
    QCOMPARE(sent().mid(0, 4), (QStringList{"KEY00", "MD", "LL04500000", "LU04700000"}));
}

void TestSavedSearches::longNamesShownWhole_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("length");      // of the name
    QTest::addColumn<int>("pointSize");   // of the desktop's font; 0: as it is
    QTest::newRow("BC895XLT, 20 characters") << "BC895" << 20 << 0;
    QTest::newRow("BC245XLT, 199 characters, 11 pt") << "BC245" << 199 << 11;
    QTest::newRow("BC895XLT, 200 characters") << "BC895" << 200 << 0;
    QTest::newRow("BC245XLT, 3,000 characters, 16 pt") << "BC245" << 3000 << 16;
    QTest::newRow("BC895XLT, 3,000 characters, 11 pt") << "BC895" << 3000 << 11;
}

void TestSavedSearches::longNamesShownWhole()
{
    // The pop-up menu and "Confirm Delete" show a long name shortened in its
    // middle, so that its start, its end and the question mark still show.
    QFETCH(QString, model);
    QFETCH(int, length);
    QFETCH(int, pointSize);
    // Sets the desktop font to pointSize for this test; 0 keeps the font as it is.
    const DesktopFontSize fontSize(pointSize);
    // Builds a name of exactly `length` characters. For length 20, digits are added from "Start 6"
    // to "Start 6789012345", then " End" follows: "Start 6789012345 End".
    QString name = "Start ";
    while (name.size() < length - 4)
        name += QString::number(name.size() % 10);
    name = name.left(length - 4) + " End";
    writeList("0,146,148,\"" + name.toUtf8() + "\"\r\n");
    Searches s = open(model);
    s.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.form, kWindowWaitMs));

    // A name that fits in 600 pixels must be shown unchanged. A wider one must keep its start and
    // end, contain an ellipsis, and itself fit in 600 pixels.
    const auto check = [&](const QString& shown, const QFont& font) {
        const QFontMetrics fm(font);
        if (fm.horizontalAdvance(name) <= 600) {
            QCOMPARE(shown, name);
            return;
        }
        QVERIFY2(shown.startsWith("Start ") && shown.endsWith(" End") && shown.contains(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(fm.horizontalAdvance(shown) <= 600, qPrintable(shown));
    };
    s.list->setCurrentRow(0);
    s.mouseDown(2);
    QVERIFY(s.menu->isVisible());
    QVERIFY(s.searchItem->text().startsWith("&Search "));
    // mid(8) drops the eight characters of the "&Search " prefix; the name is measured in the
    // menu's font.
    check(s.searchItem->text().mid(8), s.menu->font());
    // The whole menu must also be at most 1366 pixels wide.
    QVERIFY(s.menu->width() <= 1366);
    s.menu->hide();

    prompts_->answerNext(Prompt::No);
    s.deleteSelected();
    QCOMPARE(prompts_->requests.size(), 1);
    const QString question = prompts_->requests[0].text;
    QVERIFY2(question.startsWith("Delete search: ") && question.endsWith("?"), qPrintable(question));
    QCOMPARE(prompts_->requests[0].title, QString("Confirm Delete"));
    // mid(15) drops "Delete search: " and chopped(1) the question mark; the name is measured in
    // the message box font.
    check(question.mid(15).chopped(1), QApplication::font("QMessageBox"));
    // Answered No, so the search is still there.
    QCOMPARE(s.list->count(), 1);
}

void TestSavedSearches::limitEnter_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("lowerBox");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("commands");   // empty: refused with a beep
    for (const char* model : {"BC895", "BC245"}) {
        auto row = [&](const char* what) -> QTestData& { return QTest::newRow(qPrintable(QString("%1 %2").arg(model, what))); };
        // An accepted limit sends the limit, then KEY00. 29 and 956 are the edges; 28.9999,
        // 956.0001, empty, a lone point and two points are refused.
        row("lower 29") << model << true << "29" << QStringList{"LL00290000", "KEY00"};
        row("lower 146.52") << model << true << "146.52" << QStringList{"LL01465200", "KEY00"};
        row("lower 28.9999") << model << true << "28.9999" << QStringList{};
        row("upper 956") << model << false << "956" << QStringList{"LU09560000", "KEY00"};
        row("upper 956.0001") << model << false << "956.0001" << QStringList{};
        row("lower empty") << model << true << "" << QStringList{};
        row("lower lone point") << model << true << "." << QStringList{};
        row("upper two points") << model << false << "1.2.3" << QStringList{};
    }
}

void TestSavedSearches::limitEnter()
{
    QFETCH(QString, model);
    QFETCH(bool, lowerBox);
    QFETCH(QString, text);
    QFETCH(QStringList, commands);

    Searches s = open(model);
    s.form->show();
    // The window must be active for the focus checks below.
    QVERIFY(QTest::qWaitForWindowActive(s.form, kWindowWaitMs));
    QLineEdit* box = lowerBox ? s.lower : s.upper;
    box->setFocus();
    box->setText(text);
    (lowerBox ? Module1::LowerLimitEditing : Module1::UpperLimitEditing) = true;
    QTest::keyClick(box, Qt::Key_Return);

    QCOMPARE(sent(), commands);
    QCOMPARE(beeps_->count, commands.isEmpty() ? 1 : 0);
    QVERIFY(!(lowerBox ? Module1::LowerLimitEditing : Module1::UpperLimitEditing));
    QWidget* next = lowerBox ? static_cast<QWidget*>(s.upper) : s.save;
    // When accepted, the focus moves on, from the lower box to the upper and from the upper to the
    // save button. When refused, it stays in the box.
    QCOMPARE(QApplication::focusWidget(), commands.isEmpty() ? box : next);
    // Return never rewrites the box's text, whether accepted or refused.
    QCOMPARE(box->text(), text);
}

void TestSavedSearches::limitTypingAndTheTick_data()
{
    loadShowsTheGoodRecords_data();
}

void TestSavedSearches::limitTypingAndTheTick()
{
    QFETCH(QString, model);
    Searches s = open(model);
    s.lower->setText("");
    // Letters are dropped with one beep each, so typing 1a4x6.5 leaves 146.5 and makes two beeps.
    QTest::keyClicks(s.lower, "1a4x6.5");
    QCOMPARE(s.lower->text(), QString("146.5"));
    QCOMPARE(beeps_->count, 2);
    // Typing into the lower box flags only that box as being edited.
    QVERIFY(Module1::LowerLimitEditing);
    QVERIFY(!Module1::UpperLimitEditing);
    QTest::keyClick(s.lower, Qt::Key_Backspace);
    QCOMPARE(s.lower->text(), QString("146."));

    // The tick leaves the box being edited and refreshes the other.
    s.upper->setText("");
    s.form->runTick();
    // The tick queries, with LU alone, only the limit that is not being edited.
    QVERIFY(!sent().contains("LL"));
    QVERIFY(sent().contains("LU"));
    QCOMPARE(s.lower->text(), QString("146."));
    QVERIFY(!s.upper->text().isEmpty());
}

void TestSavedSearches::limitBoxSelectsItsTextOnFocus()
{
    Searches s = open("BC895");
    s.form->show();
    QVERIFY(QTest::qWaitForWindowActive(s.form, kWindowWaitMs));
    s.upper->setText("174.0000");
    // Deselected first, so the selection comes from the focus and not from setText.
    s.upper->deselect();
    s.upper->setFocus();
    QCOMPARE(s.upper->selectedText(), QString("174.0000"));
    // Also once a click that gave the focus has placed the cursor.
    s.save->setFocus();
    QTest::mouseClick(s.lower, Qt::LeftButton);
    QTRY_COMPARE(s.lower->selectedText(), s.lower->text());
}

void TestSavedSearches::limitTypedAfterAClick_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("lowerBox");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("command");
    for (const char* model : {"BC895", "BC245"}) {
        QTest::newRow(qPrintable(QString("%1 lower").arg(model))) << model << true << "146.52" << "LL01465200";
        QTest::newRow(qPrintable(QString("%1 upper").arg(model))) << model << false << "148.005" << "LU01480050";
    }
}

// A click into a box, the polling ticks running on, then the new limit typed:
// it replaces what the box showed.
void TestSavedSearches::limitTypedAfterAClick()
{
    QFETCH(QString, model);
    QFETCH(bool, lowerBox);
    QFETCH(QString, typed);
    QFETCH(QString, command);

    Searches s = open(model);
    s.form->show();
    QVERIFY(QTest::qWaitForWindowActive(s.form, kWindowWaitMs));
    s.form->runTick();   // the boxes show the scanner's limits
    QLineEdit* box = lowerBox ? s.lower : s.upper;
    const QString shown = box->text();
    QVERIFY(!shown.isEmpty());
    // The focus starts on the save button, so that the click is what gives the box the focus.
    s.save->setFocus();
    sim_->clearCommands();

    QTest::mouseClick(box, Qt::LeftButton);
    // Ticks between the click and the typing must not change what the box shows.
    s.form->runTick();
    s.form->runTick();
    QCOMPARE(box->text(), shown);
    // The typed text must replace what the box showed, so after a tick the box holds exactly
    // `typed`.
    QTest::keyClicks(box, typed);
    s.form->runTick();
    QCOMPARE(box->text(), typed);
    sim_->clearCommands();
    QTest::keyClick(box, Qt::Key_Return);

    // Return sends the typed limit, then KEY00, with no beep.
    QCOMPARE(sent(), (QStringList{command, "KEY00"}));
    QCOMPARE(beeps_->count, 0);
    QWidget* next = lowerBox ? static_cast<QWidget*>(s.upper) : s.save;
    QCOMPARE(QApplication::focusWidget(), next);
    const sim::ScannerState held = sim_->state();
    const long limit = lowerBox ? (model == "BC895" ? held.bc895.lowerLimit : long(held.bc245.lowerLimit))
                                : (model == "BC895" ? held.bc895.upperLimit : long(held.bc245.upperLimit));
    // The scanner holds the value the command carried; for example, LL01465200 leaves 1465200.
    QCOMPARE(QString("%1").arg(limit, 8, 10, QChar('0')), command.mid(2));
}

void TestSavedSearches::limitBoxWithTheFocusFollowsTheScanner_data()
{
    loadShowsTheGoodRecords_data();
}

// Not yet typed into, a box with the focus still shows the scanner's limit,
// and keeps where the user left the selection or cursor.
void TestSavedSearches::limitBoxWithTheFocusFollowsTheScanner()
{
    QFETCH(QString, model);
    Searches s = open(model);
    s.form->show();
    QVERIFY(QTest::qWaitForWindowActive(s.form, kWindowWaitMs));
    // Writes the scanner's lower limit in MHz times 10,000, so 1000000 shows as 100.0000.
    auto setLower = [&](long units) {
        sim_->update([&](sim::ScannerState& st) {
            if (model == "BC895")
                st.bc895.lowerLimit = units;
            else
                st.bc245.lowerLimit = int(units);
        });
    };
    setLower(1000000);
    s.form->runTick();
    QTest::mouseClick(s.lower, Qt::LeftButton);
    // Clicked and ticked, the box has its whole text selected.
    s.form->runTick();
    QCOMPARE(s.lower->selectedText(), QString("100.0000"));

    // The scanner's limit changes: the new one is shown, wholly selected.
    setLower(1550000);
    s.form->runTick();
    QCOMPARE(s.lower->text(), QString("155.0000"));
    QCOMPARE(s.lower->selectedText(), QString("155.0000"));

    // A cursor the user placed stays where it was, also across a change.
    s.lower->setCursorPosition(3);
    s.form->runTick();
    QCOMPARE(s.lower->cursorPosition(), 3);
    QVERIFY(!s.lower->hasSelectedText());
    setLower(290000);
    s.form->runTick();
    QCOMPARE(s.lower->text(), QString("29.0000"));
    QCOMPARE(s.lower->cursorPosition(), 3);

    // So does a part selected backwards.
    s.lower->setSelection(5, -3);
    setLower(4500000);
    s.form->runTick();
    QCOMPARE(s.lower->text(), QString("450.0000"));
    QCOMPARE(s.lower->selectionStart(), 2);
    QCOMPARE(s.lower->selectedText(), QString("0.0"));
    QCOMPARE(s.lower->cursorPosition(), 2);

    // Without the focus the box simply follows.
    s.save->setFocus();
    setLower(1080000);
    s.form->runTick();
    QCOMPARE(s.lower->text(), QString("108.0000"));
}

void TestSavedSearches::keysGoOnToTheKeyboardMap()
{
    // Each form below is built directly, without openConsole. On Form4 only the list hands keys
    // on; on Form2 only the save button does, as the lower-case codes show.
    sim_ = startSim(sim::Model::BC895);
    {
        KeySpy<Form4> f;
        QTest::keyClick(f.List3, Qt::Key_S);
        QTest::keyClick(f.Command4, Qt::Key_T);
        QCOMPARE(f.keys, QList<int>{'s'});
    }
    {
        KeySpy<Form2> f;
        QTest::keyClick(f.List3, Qt::Key_S);
        QTest::keyClick(f.Command4, Qt::Key_T);
        QCOMPARE(f.keys, QList<int>{'t'});
    }
}

// Expands to this test program's main. The .moc include below supplies the Q_OBJECT code for a
// class declared in a .cpp file.
KELMORA_TEST_MAIN(TestSavedSearches)
#include "test_savedsearches.moc"
