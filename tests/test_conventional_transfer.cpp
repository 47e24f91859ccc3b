// The conventional download and upload, driven from the consoles' menus
// against the simulated scanner of either model: the commands the scanner
// receives, what the channel grid and the scanner's memory hold afterwards,
// the replies the download refuses, a scanner that stops answering, a
// console or dialog closed during a run, and one transfer at a time.
#include "test_transfer_fixture.h"

#include "support/systemclicks.h"

#include "support/testmain.h"

#include "dialogs/form3.h"
#include "dialogs/frmdownload.h"
#include "dialogs/frmupload.h"
#include "widgets/flexgrid.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

using namespace testing;

namespace {

QString three(int ch)
{
    return QStringLiteral("%1").arg(ch, 3, 10, QLatin1Char('0'));
}

QStringList readCommands(int first, int last)
{
    QStringList out;
    for (int ch = first; ch <= last; ++ch)
        out << QStringLiteral("PM") + three(ch);
    return out;
}

const QString kMarker = QStringLiteral("1.0000|?|?|?|?|?");

} // namespace

class TestConventionalTransfer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialogs_data();
    void dialogs();
    void downloadBanks_data();
    void downloadBanks();
    void downloadManualKey_data();
    void downloadManualKey();
    void downloadRefusesReplies_data();
    void downloadRefusesReplies();
    void uploadSequence_data();
    void uploadSequence();
    void roundTrip_data();
    void roundTrip();
    void stopsAtTimeout_data();
    void stopsAtTimeout();
    void silentAtChannel150OnTheStandaloneScanner();
    void progressShowsWhole_data();
    void progressShowsWhole();
    void brokenReplyStopsTheRun_data();
    void brokenReplyStopsTheRun();
    void closedDuringRun_data();
    void closedDuringRun();
    void oneTransferAtATime();

private:
    void open(sim::Model model, const QString& memory = QString());
    void run(TransferFrame* dialog, const QList<int>& banks) { TransferFixture::run(dialog, banks); }
    frmDownload* download() { return f_.openFromMenu<frmDownload>("mnuDownload", QStringLiteral("frmDownload")); }
    frmUpload* upload() { return f_.openFromMenu<frmUpload>("mnuUpload", QStringLiteral("frmUpload")); }
    QStringList sent() const { return toQt(f_.sim->commands()); }
    void checkEnded(const QPointer<TransferFrame>& dialog) { f_.checkEnded(dialog); }

    TransferFixture f_;
    QStringList form3Shown_;
    QString form3Answer_ = QStringLiteral("continue");
};

void TestConventionalTransfer::init()
{
    form3Shown_.clear();
    form3Answer_ = QStringLiteral("continue");
    Form3::ShownHook = [this](Form3* shown) {
        QPointer<Form3> f = shown;
        form3Shown_ << f->Label2->text();
        if (form3Answer_ == QLatin1String("continue"))
            f->Command1->click();
        // A window still open after Continue (no bank to program) is closed
        // as a user would.
        if (f && f->isVisible())
            f->close();
    };
}

void TestConventionalTransfer::cleanup()
{
    Form3::ShownHook = nullptr;
    f_.tearDown();
}

void TestConventionalTransfer::open(sim::Model model, const QString& memory)
{
    f_.setUp(model, memory);
}

void TestConventionalTransfer::dialogs_data()
{
    QTest::addColumn<sim::Model>("model");
    QTest::addColumn<bool>("upload");
    QTest::newRow("BC895 download") << sim::Model::BC895 << false;
    QTest::newRow("BC245 upload") << sim::Model::BC245 << true;
}

void TestConventionalTransfer::dialogs()
{
    QFETCH(sim::Model, model);
    QFETCH(bool, upload);
    open(model);
    QPointer<TransferFrame> d = upload ? static_cast<TransferFrame*>(this->upload()) : download();
    QVERIFY(d);
    TransferFixture::checkFrame(d, upload ? "Upload Conventional Data" : "Download Conventional Data", upload,
                                BankNaming::Letters);
    QCOMPARE(d->List1->item(0)->text(), QStringLiteral("A (1 to 30)"));
    QCOMPARE(d->List1->item(9)->text(), QStringLiteral("J (271 to 300)"));
    QCOMPARE(TransferFrame::BankEntries(BankNaming::Numbers).first(), QStringLiteral("1  (1 to 30)"));
    QCOMPARE(TransferFrame::BankEntries(BankNaming::Numbers).last(), QStringLiteral("10 (271 to 300)"));
    // Modeless beside the BC895XLT console, modal over the BC245XLT one; one at a time.
    QCOMPARE(d->windowModality(), model == sim::Model::BC245 ? Qt::WindowModal : Qt::NonModal);
    QCOMPARE(upload ? static_cast<TransferFrame*>(this->upload()) : download(), d.data());

    for (int press = 0; press < 2; ++press) {
        d->Command3->click();
        for (int i = 0; i < 10; ++i)
            QVERIFY(d->BankTicked(i));
    }
    d->Command2->click();
    settle();
    QVERIFY(!d);
    QCOMPARE(sent(), QStringList());
}

void TestConventionalTransfer::downloadBanks_data()
{
    QTest::addColumn<sim::Model>("model");
    QTest::addColumn<QList<int>>("banks");
    QTest::addColumn<QStringList>("commands");
    for (sim::Model m : {sim::Model::BC895, sim::Model::BC245}) {
        const QString name = modelName(m);
        QTest::addRow("%s banks A and J", qPrintable(name))
            << m << QList<int>{9, 0} << readCommands(1, 30) + readCommands(271, 300);
        QTest::addRow("%s whole memory", qPrintable(name)) << m << QList<int>{10} << readCommands(1, 300);
    }
}

void TestConventionalTransfer::downloadBanks()
{
    QFETCH(sim::Model, model);
    QFETCH(QList<int>, banks);
    QFETCH(QStringList, commands);
    open(model, QStringLiteral("memory_mixed.txt"));
    MSFlexGrid& grid = *f_.console->MSFlexGrid1;
    for (int r = 1; r <= 300; ++r)
        setGridRow(grid, r, kMarker);
    grid.setTextMatrix(45, ChCol_Alpha, QStringLiteral("Tag kept"));
    Module1::TrunkBankSelected = true;

    QPointer<TransferFrame> d = download();
    QString shown;
    AtYield firstYield(1, [&] { shown = f_.console->Frequency->text(); });
    run(d, banks);

    QCOMPARE(sent(), commands);
    const sim::ScannerState memory = f_.sim->state();
    for (int r = 1; r <= 300; ++r) {
        const bool read = commands.contains(QStringLiteral("PM") + three(r));
        QCOMPARE(gridRow(grid, r), read ? memoryRow(memory, r) : kMarker);
    }
    QCOMPARE(gridRow(grid, 3), QStringLiteral("460.1250|X| | | |"));
    QCOMPARE(gridRow(grid, 30), QStringLiteral("29.7000| | | |X|250.3"));
    QCOMPARE(grid.TextMatrix(45, ChCol_Alpha), QStringLiteral("Tag kept"));
    QCOMPARE(grid.TextMatrix(45, ChCol_Number), QStringLiteral("45"));
    // The current cell stays on the tone of the last channel read.
    QCOMPARE(grid.Row(), 300);
    QCOMPARE(grid.Col(), int(ChCol_Ctcss));
    // The progress shows while the run goes on, and goes with its end.
    QCOMPARE(shown, QStringLiteral("Downloading..."));
    QCOMPARE(f_.console->Frequency->text(), QString());
    QCOMPARE(f_.console->Channel->text(), QString());
    QVERIFY(Module1::ScanlistDirty);
    QVERIFY(!Module1::TrunkBankSelected);
    checkEnded(d);
}

void TestConventionalTransfer::downloadManualKey_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("MD07") << "MD07" << QStringList{"KEY01"};
    QTest::newRow("MD08") << "MD08" << QStringList{"KEY01"};
    QTest::newRow("md08") << "md08" << QStringList();
    QTest::newRow("MD01") << "MD01" << QStringList();
}

void TestConventionalTransfer::downloadManualKey()
{
    // No bank ticked: only the manual key leaves the trunk modes.
    open(sim::Model::BC895);
    QFETCH(QString, mode);
    f_.console->mode->setText(mode);
    Module1::TrunkBankSelected = true;
    QPointer<TransferFrame> d = download();
    QString shown;
    AtYield firstYield(1, [&] { shown = f_.console->Frequency->text(); });
    run(d, {});
    QFETCH(QStringList, commands);
    QCOMPARE(sent(), commands);
    QVERIFY(!Module1::ScanlistDirty);
    QVERIFY(!Module1::TrunkBankSelected);
    QCOMPARE(shown, QStringLiteral("Downloading..."));
    QCOMPARE(f_.console->Frequency->text(), QString());
    checkEnded(d);
}

void TestConventionalTransfer::downloadRefusesReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("row");   // "" : the reply is no record, and the run stops there
    QTest::newRow("empty") << "" << "";
    QTest::newRow("ERR") << "ERR" << "";
    QTest::newRow("NG") << "NG" << "";
    QTest::newRow("short") << "C001 F01465200 TN DN LN AF RN N0" << "";
    QTest::newRow("other channel") << "C002 F01465200 TF DF LF AF RF N00" << "";
    QTest::newRow("letter in frequency") << "C001 F014652O0 TF DF LF AF RF N00" << "";
    QTest::newRow("all on") << "C001 F00295000 TN DN LN AF RN N38" << "29.5000|X|X|X|X|250.3";
    QTest::newRow("empty channel") << "C001 F00000000 TF DF LF AF RF N00" << "0.0000| | | | |";
    QTest::newRow("tone 01") << "C001 F01465200 TF DF LF AF RF N01" << "146.5200| | | | |67.0";
    QTest::newRow("tone 39") << "C001 F01465200 TF DF LF AF RF N39" << "146.5200| | | | |";
    QTest::newRow("tone 40 kept") << "C001 F01465200 TF DF LF AF RF N40" << "146.5200| | | | |67.0";
    QTest::newRow("tone 99 kept") << "C001 F01465200 TF DF LF AF RF N99" << "146.5200| | | | |67.0";
    QTest::newRow("tone text kept") << "C001 F01465200 TF DF LF AF RF Nxx" << "146.5200| | | | |67.0";
}

void TestConventionalTransfer::downloadRefusesReplies()
{
    open(sim::Model::BC245);
    QFETCH(QString, reply);
    QFETCH(QString, row);
    f_.sim->setReply("PM001", reply.toStdString());
    const QString before = QStringLiteral("1.0000|X|X|X|X|67.0");
    setGridRow(*f_.console->MSFlexGrid1, 1, before);
    QPointer<TransferFrame> d = download();
    run(d, {0});
    QCOMPARE(gridRow(*f_.console->MSFlexGrid1, 1), row.isEmpty() ? before : row);
    if (!row.isEmpty()) {
        QCOMPARE(sent(), readCommands(1, 30));
        QCOMPARE(f_.prompts->texts(), QStringList());
        checkEnded(d);
        return;
    }
    QCOMPARE(sent(), QStringList{"PM001"});
    QCOMPARE(f_.prompts->texts(),
             QStringList{"The scanner's reply for channel 1 could not be read, so the download stopped there. 0 of "
                         "30 channels were read; the channels not read were left as they were. Check the cable, "
                         "then click Download Now to run the download again."});
    QVERIFY(d && d->isVisible());
}

void TestConventionalTransfer::uploadSequence_data()
{
    QTest::addColumn<sim::Model>("model");
    QTest::addColumn<int>("bank");
    QTest::addColumn<QStringList>("rows");       // "channel=cells"
    QTest::addColumn<QStringList>("channels");   // "channel=commands"; other channels: an empty row's
    QTest::addColumn<QString>("form3Answer");
    QTest::addColumn<QStringList>("form3Shown");
    QTest::addColumn<bool>("bankSelected");

    QTest::newRow("BC895 bank J")
        << sim::Model::BC895 << 9
        << QStringList{"271=121.5000|X|X| |X|67.0", "272=|X| | | |", "273=0.0000| | | | |",
                       "274=162.55|x|x|x|x|67", "275=abc| |X| | |250.3", "276=-5| | | | |"}
        << QStringList{"271=KEY13H,KEY21 J,KEY04,PM271 01215000,KEY13,MA271,DLN,LOF,ARN,CS01",
                       "272=KEY13H,KEY21 J,KEY04,KEY13,MA272,DLF,LOF,ARF,CS00",
                       "273=PM273 00000000,MA273,DLF,LOF,ARF,CS00", "274=PM274 01625500,MA274,DLF,LOF,ARF",
                       "275=MA275,DLN,LOF,ARF,CS38", "276=MA276,DLF,LOF,ARF,CS00"}
        << "continue" << QStringList() << false;
    // The system type is asked once per bank, at its first trunked channel.
    QTest::newRow("BC245 bank 1")
        << sim::Model::BC245 << 0 << QStringList{"3=460.1250|X| | | |", "7=856.2375|X| |X| |"}
        << QStringList{"3=KEY13H,KEY02 1,KEY04,TB,TB,KEY13,TR A 1,KEY13H,KEY02 1,KEY04,PM003 04601250,KEY13,MA003,"
                       "DLF,LOF,ARF,CS00",
                       "7=KEY13H,KEY02 1,KEY04,PM007 08562375,KEY13,MA007,DLF,LON,ARF,CS00"}
        << "continue" << QStringList{"Info: Ch.3 460.1250 "} << false;
    QTest::newRow("BC245 bank 10")
        << sim::Model::BC245 << 9 << QStringList{"271=121.5000|X| | | |"}
        << QStringList{"271=KEY13H,KEY02 10,KEY04,TB,TB,KEY13,TR J 1,KEY13H,KEY02 10,KEY04,PM271 01215000,KEY13,"
                       "MA271,DLF,LOF,ARF,CS00"}
        << "continue" << QStringList{"Info: Ch.271 121.5000 "} << true;
    // Closed by its close box, the type window sends nothing and the upload goes on.
    QTest::newRow("BC245 type window closed")
        << sim::Model::BC245 << 0 << QStringList{"3=460.1250|X| | | |", "4=460.2000|X| | | |"}
        << QStringList{"3=KEY13H,KEY02 1,KEY04,TB,KEY13H,KEY02 1,KEY04,PM003 04601250,KEY13,MA003,DLF,LOF,ARF,CS00",
                       "4=KEY13H,KEY02 1,KEY04,PM004 04602000,KEY13,MA004,DLF,LOF,ARF,CS00"}
        << "close" << QStringList{"Info: Ch.3 460.1250 "} << false;
    QTest::newRow("no bank") << sim::Model::BC895 << -1 << QStringList() << QStringList() << "continue"
                             << QStringList() << false;
}

void TestConventionalTransfer::uploadSequence()
{
    QFETCH(sim::Model, model);
    QFETCH(int, bank);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, channels);
    QFETCH(QString, form3Answer);
    form3Answer_ = form3Answer;
    open(model);
    for (const QString& r : rows)
        setGridRow(*f_.console->MSFlexGrid1, r.section(QLatin1Char('='), 0, 0).toInt(), r.section(QLatin1Char('='), 1));
    const QString gridBefore = gridRow(*f_.console->MSFlexGrid1, 3);

    QStringList expected;
    if (bank >= 0) {
        for (int ch = 30 * bank + 1; ch <= 30 * bank + 30; ++ch) {
            const QString own = channels.filter(QRegularExpression(QStringLiteral("^%1=").arg(ch))).value(0);
            // An untouched row shows the empty channel "0.0000", which clears the scanner's channel.
            expected << (own.isEmpty() ? QStringList{"PM" + three(ch) + " 00000000", "MA" + three(ch), "DLF", "LOF",
                                                     "ARF", "CS00"}
                                       : own.section(QLatin1Char('='), 1).split(QLatin1Char(',')));
        }
    }
    expected << QStringLiteral("MA001");

    QPointer<TransferFrame> d = upload();
    QString shown;
    AtYield firstYield(1, [&] { shown = f_.console->Frequency->text(); });
    run(d, {bank});
    QCOMPARE(sent(), expected);
    QFETCH(QStringList, form3Shown);
    QCOMPARE(form3Shown_, form3Shown);
    QFETCH(bool, bankSelected);
    QCOMPARE(Module1::TrunkBankSelected, bankSelected);
    QCOMPARE(gridRow(*f_.console->MSFlexGrid1, 3), gridBefore);
    QVERIFY(!Module1::ScanlistDirty);
    QCOMPARE(shown, QStringLiteral("Uploading..."));
    QCOMPARE(f_.console->Frequency->text(), QString());
    checkEnded(d);
}

void TestConventionalTransfer::roundTrip_data()
{
    QTest::addColumn<sim::Model>("model");
    QTest::addColumn<QStringList>("types");   // the system types sent
    QTest::newRow("BC895") << sim::Model::BC895 << QStringList();
    QTest::newRow("BC245") << sim::Model::BC245 << QStringList{"TR A 1", "TR B 1", "TR J 1"};
}

void TestConventionalTransfer::roundTrip()
{
    // The whole memory into the grid, then back into a blank scanner.
    QFETCH(sim::Model, model);
    open(model, QStringLiteral("memory_mixed.txt"));
    const sim::ScannerState original = f_.sim->state();
    run(download(), {10});
    f_.console->Scantimer.stop();
    for (int ch = 1; ch <= 300; ++ch)
        QCOMPARE(gridRow(*f_.console->MSFlexGrid1, ch), memoryRow(original, ch));

    QVERIFY(loadMemory(*f_.sim, QString()));
    f_.sim->clearCommands();
    run(upload(), {10});
    f_.console->Scantimer.stop();
    const sim::ScannerState uploaded = f_.sim->state();
    for (int ch = 1; ch <= 300; ++ch)
        QCOMPARE(memoryRow(uploaded, ch), memoryRow(original, ch));
    QFETCH(QStringList, types);
    QCOMPARE(sent().filter(QRegularExpression(QStringLiteral("^TR "))), types);
    QCOMPARE(f_.prompts->texts(), QStringList());
}

void TestConventionalTransfer::stopsAtTimeout_data()
{
    QTest::addColumn<sim::Model>("model");
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("fault");      // "silent PM 5": no reply from the 5th "PM" on
    QTest::addColumn<int>("sentCount");      // commands the scanner received
    QTest::addColumn<QStringList>("said");   // the messages, in order
    // The windows stay, with the banks ticked: the BC245XLT's no longer
    // keep the user from the console, so that Connect can be pressed.
    const auto connect = [](sim::Model, bool upload) {
        const QString what = upload ? QStringLiteral("upload") : QStringLiteral("download");
        return " Check the cable and that the scanner is in Remote mode, press Connect on the console's Options tab, "
               "then "
            + QString(upload ? "click Upload Now" : "click Download Now") + " to run the " + what + " again.";
    };
    for (sim::Model m : {sim::Model::BC245, sim::Model::BC895}) {
        const char* name = m == sim::Model::BC245 ? "BC245XLT" : "BC895XLT";
        QTest::addRow("%s download, silent at channel 5", name)
            << m << false << "silent PM 5" << 5
            << QStringList{kNotResponding, "The scanner gave no reply for channel 5, so the download stopped there. 4 "
                                           "of 60 channels were read; the channels not read were left as they were."
                                               + connect(m, false)};
        QTest::addRow("%s upload, silent at channel 4", name)
            << m << true << "silent MA 4" << 20
            << QStringList{kNotResponding,
                           "The scanner gave no reply for channel 4, so the upload stopped there. 3 of 60 channels "
                           "were written and channel 4 may be written in part; the channels not written were left as "
                           "they were in the scanner."
                               + connect(m, true)};
    }
    // A reply broken by the first tug at the cable, then nothing: the stop is
    // told after the exchange's message.
    QTest::newRow("BC245XLT upload, garbage at channel 40, then silent")
        << sim::Model::BC245 << true << "garbage MA 40, silent from 237" << 237
        << QStringList{kNotResponding,
                       "The scanner's reply for channel 40 could not be read, so the upload stopped there. Then the "
                       "scanner gave no reply for the return to channel 1, so it may not be set back as it was. 39 "
                       "of 60 channels were written and channel 40 may be written in part; the channels not written "
                       "were left as they were in the scanner."
                           + connect(sim::Model::BC245, true)};
    QTest::newRow("BC245XLT download, port closed before")
        << sim::Model::BC245 << false << "closed" << 0
        << QStringList{"The port to the scanner is closed, so the download could not start. 0 of 60 channels were "
                       "read; the channels not read were left as they were."
                       + connect(sim::Model::BC245, false)};
}

void TestConventionalTransfer::stopsAtTimeout()
{
    // The scanner stops answering in the middle of a run (or the port is
    // closed before it): after the exchange's own message the dialog says
    // where the run stopped and what it left; the rest of the grid (or
    // memory) stays as it was, the display no longer shows the run, and the
    // console waits for Connect with its polling off. Then the message's
    // advice, followed with clicks that a modal window would block, connects
    // the console again and runs the whole transfer.
    QFETCH(sim::Model, model);
    QFETCH(bool, upload);
    QFETCH(QString, fault);
    QFETCH(int, sentCount);
    open(model, QStringLiteral("memory_mixed.txt"));
    MSFlexGrid& grid = *f_.console->MSFlexGrid1;
    for (int r = 1; r <= 60; ++r)
        setGridRow(grid, r, upload ? QStringLiteral("146.5200| | | | |") : kMarker);
    const sim::ScannerState before = f_.sim->state();
    const QStringList words = fault.split(QRegularExpression(QStringLiteral("[ ,]+")));
    if (words[0] == QLatin1String("closed"))
        f_.console->MSComm1.setPortOpen(false);
    else
        breakReply(*f_.sim, words[1].toStdString(), words[2].toInt(), words[0]);
    if (words.size() > 3) {
        sim::Faults f = f_.sim->faults();
        f.silentFrom = words.last().toInt();
        f_.sim->setFaults(f);
    }

    const QString channelBefore = f_.console->Channel->text();
    QString displayAtStop = QStringLiteral("(no stop message)");
    f_.prompts->onRequest = [&](const Prompt::Request& r) {
        if (r.title.endsWith(QLatin1String("Stopped")))
            displayAtStop = f_.console->Frequency->text();
    };
    QPointer<TransferFrame> d = upload ? static_cast<TransferFrame*>(this->upload()) : download();
    run(d, {0, 1});
    f_.prompts->onRequest = nullptr;
    QCOMPARE(displayAtStop, QString());   // the message that the run stopped is not shown beside its progress
    settle();
    QCOMPARE(int(f_.sim->commands().size()), sentCount);
    QTEST(f_.prompts->texts(), "said");
    QVERIFY(!f_.console->MSComm1.PortOpen());
    QVERIFY(!f_.console->Scantimer.isActive());
    QVERIFY(!Module1::TransferRunning());
    QVERIFY(!QApplication::overrideCursor());
    // The display shows no progress of the run that ended (one that could
    // not start showed no channel).
    QCOMPARE(f_.console->Frequency->text(), QString());
    QCOMPARE(f_.console->Channel->text(), sentCount == 0 ? channelBefore : QString());
    // Nothing past the place it names moved.
    const int stoppedAt = words[0] == QLatin1String("closed") ? 1 : words[2].toInt();
    if (upload) {
        const sim::ScannerState after = f_.sim->state();
        for (int ch = stoppedAt + 1; ch <= 60; ++ch)
            QCOMPARE(memoryRow(after, ch), memoryRow(before, ch));
        QVERIFY(form3Shown_.isEmpty());
    } else {
        for (int r = 1; r < stoppedAt; ++r)
            QCOMPARE(gridRow(grid, r), memoryRow(before, r));
        for (int r = stoppedAt; r <= 60; ++r)
            QCOMPARE(gridRow(grid, r), kMarker);
    }

    // As the message says: the cable, Connect, then the transfer again, with
    // the banks the user ticked.
    QVERIFY(d && d->isVisible());
    QVERIFY(!DialogHost::BlocksConsole(d));
    QVERIFY(d->BankTicked(0) && d->BankTicked(1) && !d->BankTicked(2));
    f_.sim->clearFaults();
    QVERIFY(pressConnect(f_.console));
    f_.prompts->clear();
    f_.console->Scantimer.stop();   // no tick of the timer's own slips in among the run's commands
    f_.sim->clearCommands();
    QVERIFY(systemClick(d->Command1));
    QCOMPARE(f_.prompts->texts(), QStringList());
    // Once the run has switched the polling on again a tick may follow it.
    const QStringList all = sent();
    if (upload)
        QCOMPARE(all.mid(all.indexOf(QStringLiteral("PM060 01465200")), 7),
                 (QStringList{"PM060 01465200", "MA060", "DLF", "LOF", "ARF", "CS00", "MA001"}));
    else
        QCOMPARE(all.mid(0, 60), readCommands(1, 60));
    checkEnded(d);
}

void TestConventionalTransfer::silentAtChannel150OnTheStandaloneScanner()
{
    // As under "make run": the standalone simulator told over its control
    // input to fall silent at the 150th "PM"; a download of all banks ends
    // with the exchange's message, then the dialog's naming channel 150.
    f_.tearDown();
    resetProgram();
    setSearchListPresent(true);
    RegisterConsoles();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("scanner"));
    QProcess simulator;
    auto stopSimulator = qScopeGuard([&] {
        simulator.write("quit\n");
        simulator.closeWriteChannel();
        if (!simulator.waitForFinished(5000))
            simulator.kill();
    });
    simulator.start(QStringLiteral(KELMORA_SIM_PATH), {"--model", "bc245", "--link", link});
    QVERIFY(simulator.waitForStarted(5000));
    QVERIFY(simulator.waitForReadyRead(5000));
    QCOMPARE(QString::fromLocal8Bit(simulator.readLine().trimmed()), link);
    qputenv("KELMORA_COM1", link.toLocal8Bit());
    f_.prompts = std::make_unique<PromptRecorder>();
    f_.console = openConsole(QStringLiteral("BC245"));
    QVERIFY(f_.console);
    // The fixed reply set after the break tells when both lines were taken.
    simulator.write("break PM 150 silent\nreply XX ready\n");
    QVERIFY(simulator.waitForBytesWritten(2000));
    QTRY_COMPARE_WITH_TIMEOUT(Module1::SendCommand("XX"), QString("ready"), 5000);

    QPointer<TransferFrame> d = download();
    run(d, {10});
    settle();
    QCOMPARE(f_.prompts->texts().size(), 2);
    QCOMPARE(f_.prompts->texts()[0], kNotResponding);
    const QString advice = f_.prompts->texts()[1];
    QCOMPARE(advice,
             QStringLiteral("The scanner gave no reply for channel 150, so the download stopped there. 149 of 300 "
                            "channels were read; the channels not read were left as they were. Check the cable and "
                            "that the scanner is in Remote mode, press Connect on the console's Options tab, then "
                            "click Download Now to run the download again."));
    QVERIFY(d && !DialogHost::BlocksConsole(d));   // the window stays, out of the way of Connect
    QVERIFY(!f_.console->Scantimer.isActive());
    QCOMPARE(f_.console->Frequency->text(), QString());

    // Every instruction followed with the mouse, the cable put back first
    // (the simulator answers again), brings the console back to polling and
    // runs the download again to its end.
    simulator.write("silent 0\nreply XX again\n");
    QVERIFY(simulator.waitForBytesWritten(2000));
    // Both lines taken (a question asked before may time out and close the
    // port again), then the port left as the timeout left it.
    QTRY_VERIFY_WITH_TIMEOUT((f_.console->MSComm1.PortOpen() || f_.console->MSComm1.setPortOpen(true))
                                 && Module1::SendCommand("XX") == QLatin1String("again"),
                             20000);
    f_.console->MSComm1.setPortOpen(false);
    f_.console->Scantimer.stop();
    QVERIFY(pressConnect(f_.console));
    f_.console->Scantimer.stop();   // the test runs the tick itself
    f_.console->runTick();
    QVERIFY(f_.console->MSComm1.PortOpen());
    QVERIFY(!f_.console->Frequency->text().isEmpty());   // the display follows the scanner again
    f_.prompts->clear();
    QVERIFY(d && d->isVisible());
    QVERIFY(systemClick(d->Command1));   // with all banks still ticked
    QCOMPARE(f_.prompts->texts(), QStringList());
    QCOMPARE(f_.console->Channel->text(), QString());
    checkEnded(d);
}

void TestConventionalTransfer::progressShowsWhole_data()
{
    QTest::addColumn<sim::Model>("model");
    QTest::addColumn<bool>("upload");
    for (sim::Model m : {sim::Model::BC895, sim::Model::BC245})
        for (bool up : {false, true})
            QTest::addRow("%s %s", m == sim::Model::BC895 ? "BC895XLT" : "BC245XLT", up ? "upload" : "download")
                << m << up;
}

void TestConventionalTransfer::progressShowsWhole()
{
    // The progress word in the console's frequency line shows whole: no
    // letter of it is cut off at the line's edges.
    QFETCH(sim::Model, model);
    QFETCH(bool, upload);
    open(model);
    QPointer<TransferFrame> d = upload ? static_cast<TransferFrame*>(this->upload()) : download();
    QLabel* line = f_.console->Frequency;
    QImage shot;
    QString shown;
    AtYield firstYield(1, [&] {
        shown = line->text();
        shot = line->grab().toImage();
    });
    run(d, {0});
    QCOMPARE(shown, upload ? QStringLiteral("Uploading...") : QStringLiteral("Downloading..."));
    QVERIFY(!shot.isNull());
    // The background is the line's commonest colour; ink is anything else.
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    int left = shot.width();
    int right = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != background) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    QVERIFY2(right > left, "nothing drawn");
    QVERIFY2(left > 0 && right < shot.width() - 1,
             qPrintable(QStringLiteral("ink from %1 to %2 in %3 pixels").arg(left).arg(right).arg(shot.width())));
    checkEnded(d);
}

void TestConventionalTransfer::brokenReplyStopsTheRun_data()
{
    QTest::addColumn<sim::Model>("model");
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("broken");   // the command whose reply breaks
    QTest::addColumn<int>("channel");      // the channel under way then
    QTest::addColumn<QString>("place");    // as the message names it
    QTest::addColumn<QString>("kind");
    for (const QString& kind : breakKinds()) {
        QTest::addRow("download, %s at channel 150", qPrintable(kind))
            << sim::Model::BC245 << false << "PM150" << 150 << "channel 150" << kind;
        QTest::addRow("upload, %s at channel 40", qPrintable(kind))
            << sim::Model::BC895 << true << "MA040" << 40 << "channel 40" << kind;
    }
    QTest::newRow("BC895XLT download, garbage at channel 31")
        << sim::Model::BC895 << false << "PM031" << 31 << "channel 31" << "garbage";
    QTest::newRow("BC245XLT upload, cut in the system type window")
        << sim::Model::BC245 << true << "TB" << 3 << "the trunking system type of bank 1 (channel 3)" << "cut";
}

void TestConventionalTransfer::brokenReplyStopsTheRun()
{
    // A broken reply in the middle of a run: the exchange under way is the
    // last of the run's work, the closing (the upload's return to channel 1)
    // still goes out, the rows or channels not moved stay as they were, the
    // dialog says where it stopped and stays open to run again, and the
    // console polls again.
    QFETCH(sim::Model, model);
    QFETCH(bool, upload);
    QFETCH(QString, broken);
    QFETCH(int, channel);
    QFETCH(QString, place);
    QFETCH(QString, kind);
    open(model, QStringLiteral("memory_mixed.txt"));
    MSFlexGrid& grid = *f_.console->MSFlexGrid1;
    for (int r = 1; r <= 300; ++r)
        setGridRow(grid, r, upload ? QStringLiteral("146.5200| | | | |") : kMarker);
    if (broken == QLatin1String("TB"))
        setGridRow(grid, 3, QStringLiteral("460.1250|X| | | |"));
    const sim::ScannerState before = f_.sim->state();
    const int nth = broken.size() > 2 ? broken.mid(2).toInt() : 1;
    breakReply(*f_.sim, broken.left(2).toStdString(), nth, kind);

    QPointer<TransferFrame> d = upload ? static_cast<TransferFrame*>(this->upload()) : download();
    run(d, upload ? QList<int>{0, 1} : QList<int>{10});
    const QStringList all = sent();
    const int at = int(all.indexOf(broken));
    QVERIFY2(at >= 0, qPrintable(all.join(',')));
    QCOMPARE(all.mid(at + 1), upload ? QStringList{"MA001"} : QStringList());
    if (upload) {
        const sim::ScannerState after = f_.sim->state();
        for (int ch = channel + 1; ch <= 60; ++ch)
            QCOMPARE(memoryRow(after, ch), memoryRow(before, ch));
    } else {
        for (int r = 1; r < channel; ++r)
            QCOMPARE(gridRow(grid, r), memoryRow(before, r));
        for (int r = channel; r <= 300; ++r)
            QCOMPARE(gridRow(grid, r), kMarker);
    }
    QCOMPARE(f_.prompts->requests.size(), 1);
    const Prompt::Request& said = f_.prompts->requests[0];
    QCOMPARE(said.title, upload ? QStringLiteral("Upload Stopped") : QStringLiteral("Download Stopped"));
    const int total = upload ? 60 : 300;
    QVERIFY2(said.text.startsWith("The scanner's reply for " + place + " could not be read, so the "
                                  + (upload ? "upload" : "download") + " stopped there. "
                                  + QString::number(channel - 1) + " of " + QString::number(total) + " channels were "),
             qPrintable(said.text));
    QVERIFY(said.text.contains("were left as they were"));
    QVERIFY2(said.text.endsWith(QStringLiteral(" Check the cable, then click ") + (upload ? "Upload" : "Download")
                                + " Now to run the " + (upload ? "upload" : "download") + " again."),
             qPrintable(said.text));
    // Not closed as after a whole run; ready to run again.
    QVERIFY(d && d->isVisible());
    QVERIFY(d->Command1->isEnabled());
    QVERIFY(!Module1::TransferRunning());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(f_.console->MSComm1.PortOpen());
    QVERIFY(pollsAgain(f_.console, *f_.sim));

    // As the message says: the same button, clicked as a user does, runs it whole.
    f_.console->Scantimer.stop();
    f_.prompts->clear();
    QVERIFY(systemClick(d->Command1));
    QCOMPARE(f_.prompts->texts(), QStringList());
    checkEnded(d);
}

void TestConventionalTransfer::closedDuringRun_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("how");
    for (bool up : {false, true}) {
        const char* what = up ? "upload" : "download";
        for (const QString& how : TransferFixture::closings())
            QTest::addRow("%s, %s", what, qPrintable(how)) << up << how;
    }
}

void TestConventionalTransfer::closedDuringRun()
{
    // Whatever closes at a yield, the run ends there: no further command of
    // its work, nothing used after it was destroyed (the sanitizers watch), the
    // pointer and the claim given back.
    QFETCH(bool, upload);
    QFETCH(QString, how);
    open(sim::Model::BC895, QStringLiteral("memory_mixed.txt"));
    QPointer<TransferFrame> d = upload ? static_cast<TransferFrame*>(this->upload()) : download();
    QVERIFY(d);
    int sentAtClose = -1;
    AtYield closer(6, [&] {
        sentAtClose = int(f_.sim->commands().size());
        f_.close(how, d);
    });
    run(d, {10});
    QVERIFY(closer.fired());
    QVERIFY(sentAtClose > 0);
    // Closing only the dialog still puts the scanner back on channel 1 after an upload.
    const bool closing = upload && !how.startsWith(QLatin1String("console"));
    QCOMPARE(sent().mid(sentAtClose), closing ? QStringList{"MA001"} : QStringList());
    QVERIFY(!Module1::TransferRunning());
    QVERIFY(!QApplication::overrideCursor());
    settle();
    QVERIFY(!d);
    if (how.startsWith(QLatin1String("console"))) {
        QVERIFY(!f_.console);
    } else {
        QVERIFY(f_.console);
        QVERIFY(f_.console->Scantimer.isActive());
        f_.console->Scantimer.stop();
    }
}

void TestConventionalTransfer::oneTransferAtATime()
{
    // Beside the modeless BC895XLT console both windows may be open; while
    // one runs, the other cannot start, and grid edits can ask whether a
    // transfer runs.
    open(sim::Model::BC895, QStringLiteral("memory_mixed.txt"));
    QPointer<frmDownload> down = download();
    QPointer<frmUpload> up = upload();
    QVERIFY(down && up);
    up->setBankTicked(0, true);
    bool checked = false;
    AtYield during(3, [&] {
        QVERIFY(Module1::TransferRunning());
        QVERIFY(!up->Command1->isEnabled());
        QVERIFY(!down->Command1->isEnabled() && !down->Command3->isEnabled());
        const int n = int(f_.sim->commands().size());
        up->Command1_Click();
        QCOMPARE(int(f_.sim->commands().size()), n);
        QVERIFY(up->isVisible());
        QCOMPARE(download(), down.data());
        // Grid edits and a channel select wait for the end of the run.
        MSFlexGrid& grid = *f_.console->MSFlexGrid1;
        grid.setRow(45);
        grid.setCol(1);
        const QString before = grid.TextMatrix(45, 1);
        int key = '7';
        emit grid.KeyPress(key);
        emit grid.DblClick();
        QCOMPARE(grid.TextMatrix(45, 1), before);
        QCOMPARE(int(f_.sim->commands().size()), n);
        checked = true;
    });
    run(down, {1});
    QVERIFY(checked);
    QCOMPARE(sent(), readCommands(31, 60));
    QVERIFY(up && up->Command1->isEnabled());
    checkEnded(QPointer<TransferFrame>(down.data()));
}

// On a laptop's screen, where a window that makes way for Connect must find room.
KELMORA_TEST_MAIN_ON_SCREEN(TestConventionalTransfer, 1366, 700)
#include "test_conventional_transfer.moc"
