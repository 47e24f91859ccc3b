// Audio recording: the wave files the recorder writes, its error texts, the
// file names (a hostile tag included), the recording decisions of both
// consoles' ticks, and a recording that outlives its console.
#include "support/audiofeed.h"
#include "support/fixtures.h"
#include "support/testmain.h"

#include "console/recording.h"
#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "consoles.h"
#include "files/wavefile.h"
#include "link/module1.h"
#include "link/textrules.h"
#include "widgets/flexgrid.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtEndian>

using namespace testing;

namespace {

// Reads a little-endian field at byte offset at. The tests pass offsets inside the 44-byte header.
quint32 u32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// The wave files in the program's folder.
QStringList recordings()
{
    // Lists only files, sorted by name, so the comparisons that use this list are stable.
    return QDir(AudioRecording::Folder()).entryList({"*.wav"}, QDir::Files, QDir::Name);
}

// Called in both init and cleanup, so every test starts and ends with no recordings in the folder.
void removeRecordings()
{
    QDir dir(AudioRecording::Folder());
    for (const QString& f : recordings())
        dir.remove(f);
}

// Returns an empty array when the file cannot be opened, so a size comparison fails instead of
// reading nothing silently.
QByteArray readRecording(const QString& name)
{
    QFile f(QDir(AudioRecording::Folder()).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The date and time part of a name, as the rules write it.
QString stamp(const QDateTime& when)
{
    // Applies the same replacements as the name rules: slash and backslash become dashes and a
    // colon becomes a point. The expected names are therefore built from the same date text.
    QString s = DateTimeText(when);
    s.replace('/', '-');
    s.replace(':', '.');
    s.replace('\\', '-');
    return s;
}

} // namespace

// Each test starts from a reset program with the search list present, no recordings and a fresh
// prompt recorder. sim_ is set only by the tests that open a console.
class TestRecording : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void waveHeader();
    void recorderWritesWhatCame();
    void recorderErrors_data();
    void recorderErrors();
    void closeWithoutSaveLeavesNoFile();

    void fileNames_data();
    void fileNames();
    void nameNeverLeavesTheFolder();
    void nameTakenGetsANumber_data();
    void nameTakenGetsANumber();
    void takenLongNameIsRecorded();
    void unwritableNameKeepsTheRecording();

    void decisions_data();
    void decisions();
    void failedStartToldAtTheStart();
    void failedSaveToldAtTheStop();

    void bc895RecordsEachReception();
    void bc245ClosingSavesTheRecording();
    void bc245SwapSavesTheRecording();

private:
    // A BC245XLT console recording a channel it shows; null when it does not.
    Form2* recordingBc245();

    // Records the prompts the code under test asks; reset at the start of cleanup.
    std::unique_ptr<PromptRecorder> prompts_;
    // The simulated scanner of the console tests; null in the tests that drive the recorder or the
    // rules directly.
    std::unique_ptr<sim::ScannerSim> sim_;
};

void TestRecording::initTestCase()
{
    // Registered once for all tests, so openConsole can create either console.
    RegisterConsoles();
}

void TestRecording::init()
{
    resetProgram();
    setSearchListPresent(true);
    removeRecordings();
    prompts_ = std::make_unique<PromptRecorder>();
}

void TestRecording::cleanup()
{
    prompts_.reset();
    resetProgram();
    sim_.reset();
    removeRecordings();
}

// Worked numbers for the first header: 2 channels of 16 bits give a block align of 4 and a byte
// rate of 44100 * 4 = 176400. The RIFF size is 36 + 1000 = 1036 and the fmt chunk is 16 bytes.
void TestRecording::waveHeader()
{
    const QByteArray h = WaveHeader({44100, 2, 16, false}, 1000);
    QCOMPARE(h.size(), 44);
    QCOMPARE(h.left(4), QByteArray("RIFF"));
    QCOMPARE(u32(h, 4), 1036u);
    QCOMPARE(h.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u32(h, 16), 16u);
    QCOMPARE(u16(h, 20), quint16(1));        // integer PCM
    QCOMPARE(u16(h, 22), quint16(2));
    QCOMPARE(u32(h, 24), 44100u);
    QCOMPARE(u32(h, 28), 44100u * 4);
    QCOMPARE(u16(h, 32), quint16(4));
    QCOMPARE(u16(h, 34), quint16(16));
    QCOMPARE(h.mid(36, 4), QByteArray("data"));
    QCOMPARE(u32(h, 40), 1000u);

    const QByteArray f = WaveHeader({48000, 1, 32, true}, 3);
    QCOMPARE(u16(f, 20), quint16(3));        // IEEE float
    // Example: 3 data bytes are odd, so the RIFF size is 36 + 3 + 1 = 40.
    QCOMPARE(u32(f, 4), 36u + 3 + 1);        // the pad byte after odd data counts
    // These two formats are rejected: 24-bit integer samples, and a sample rate of zero.
    QVERIFY(!WaveFormat({8000, 1, 24, false}).isValid());
    QVERIFY(!WaveFormat({0, 1, 16, false}).isValid());
}

// Records the whole feed, then checks the file byte for byte. Only whole frames are written, so
// 801 bytes become 800, and the header's data size is 800.
void TestRecording::recorderWritesWhatCame()
{
    QTemporaryDir dir;
    QByteArray samples;
    for (int i = 0; i < 801; ++i)
        samples.append(char(i & 0xFF));   // 400 frames and half of one more
    AudioFeed feed(samples);
    WaveRecorder r;
    r.FileName = dir.filePath("one.wav");
    r.Open();
    r.Record();
    QVERIFY(r.isRecording());
    r.Stop();
    r.Save();
    QCOMPARE(r.ErrorMessage(), QString());
    r.Close();

    QFile file(dir.filePath("one.wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray all = file.readAll();
    QCOMPARE(all.size(), 44 + 800);
    QCOMPARE(all.left(44), WaveHeader(feed.format, 800));
    QCOMPARE(all.mid(44), samples.left(800));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"one.wav"}));   // no temporary left
}

// Each row injects one failure: no input device, a start error, an error during recording, or a
// folder that does not exist. saved is true only where audio had already come before the failure.
void TestRecording::recorderErrors_data()
{
    QTest::addColumn<bool>("noDevice");
    QTest::addColumn<QString>("startError");
    QTest::addColumn<QString>("stopError");
    QTest::addColumn<bool>("badFolder");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("saved");
    QTest::newRow("no input device") << true << "" << "" << false << "There is no audio input device to record from."
                                     << false;
    QTest::newRow("input will not start") << false << "The input is busy." << "" << false << "The input is busy."
                                          << false;
    QTest::newRow("input failed while recording") << false << "" << "The input went away." << false
                                                  << "The input went away." << true;
    QTest::newRow("folder missing") << false << "" << "" << true << "cannot be written" << false;
}

void TestRecording::recorderErrors()
{
    QFETCH(bool, noDevice);
    QFETCH(QString, startError);
    QFETCH(QString, stopError);
    QFETCH(bool, badFolder);
    QFETCH(QString, error);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    // The second argument makes the feed offer no input device.
    AudioFeed feed(QByteArray(100, 'x'), noDevice);
    feed.startError = startError;
    feed.stopError = stopError;
    WaveRecorder r;
    // A subfolder that does not exist, so the save has nowhere to write.
    r.FileName = badFolder ? dir.filePath("missing/one.wav") : dir.filePath("one.wav");
    r.Open();
    r.Record();
    r.Stop();
    r.Save();
    // The first failure is the one told, also after the later commands failed for it.
    QVERIFY2(r.ErrorMessage().contains(error), qPrintable(r.ErrorMessage()));
    r.Close();
    // one.wav is checked even in the bad-folder row, where the file was aimed elsewhere, so that
    // row also shows nothing landed beside it.
    QCOMPARE(QFile::exists(dir.filePath("one.wav")), saved);
    // The next recording starts clean.
    feed.startError.clear();
    feed.stopError.clear();
    r.FileName = dir.filePath("two.wav");
    r.Open();
    // With a device present, the new Open clears the old message; without one, the missing device
    // is reported again.
    QCOMPARE(r.ErrorMessage().isEmpty(), !noDevice);
}

// Neither a Close without Stop and Save nor destruction while recording may leave a file,
// temporary or final.
void TestRecording::closeWithoutSaveLeavesNoFile()
{
    QTemporaryDir dir;
    AudioFeed feed;
    {
        WaveRecorder r;
        r.FileName = dir.filePath("one.wav");
        r.Open();
        r.Record();
        r.Close();
        // Dropping a recording is not an error.
        QCOMPARE(r.ErrorMessage(), QString());
        r.FileName = dir.filePath("two.wav");
        r.Open();
        r.Record();
    }   // destroyed while recording
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// The stem keeps the shown text except that slash and backslash become '-', a colon becomes '.',
// and <>"|?* and control characters become '_'. Example: "Fire/EMS\1" gives "Fire-EMS-1".
void TestRecording::fileNames_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stem");
    QTest::newRow("tag") << "Fire Dispatch" << "Fire Dispatch";
    QTest::newRow("frequency as shown") << "146.5200" << "146.5200";
    QTest::newRow("slash and backslash become dashes") << "Fire/EMS\\1" << "Fire-EMS-1";
    QTest::newRow("colon becomes a point") << "Ops:2" << "Ops.2";
    QTest::newRow("path climbing stays in the name") << "../../etc/passwd" << "..-..-etc-passwd";
    QTest::newRow("characters file systems refuse") << "a<b>c\"d|e?f*g" << "a_b_c_d_e_f_g";
    QTest::newRow("control characters") << QString("a\tb\nc") + QChar(0x7F) + QChar(0x85) << "a_b_c__";
    QTest::newRow("the blanks stay") << "  Unit 5 " << "  Unit 5 ";
    QTest::newRow("no talkgroup text") << "- -   - - -" << "- -   - - -";
}

void TestRecording::fileNames()
{
    QFETCH(QString, shown);
    QFETCH(QString, stem);
    // A fixed time keeps the expected name the same on every run.
    const QDateTime when(QDate(2025, 5, 17), QTime(14, 3, 9));
    // A name is the stem, a dash, the stamp and ".wav".
    QCOMPARE(AudioRecording::FileName(shown, when), stem + "-" + stamp(when) + ".wav");
}

// The hostile tags are relative climbs, absolute paths, a drive path, "..", 400 two-byte
// characters, and 300 letters ending in a surrogate pair. Every name must keep the stamp suffix,
// stay within 255 UTF-8 bytes and hold no separator. PathIn must put it directly in the given
// folder.
void TestRecording::nameNeverLeavesTheFolder()
{
    QTemporaryDir dir;
    const QDateTime when = QDateTime::currentDateTime();
    const QString hostile[] = {"../../../tmp/x", "/etc/passwd", "C:\\Windows\\x", "..", QString(400, QChar(0x00E9)),
                               QString(300, 'a') + QChar(0xD83D) + QChar(0xDE00)};
    for (const QString& tag : hostile) {
        const QString name = AudioRecording::FileName(tag, when);
        QVERIFY2(!name.contains('/') && !name.contains('\\'), qPrintable(name));
        QVERIFY(name.toUtf8().size() <= 255);
        QVERIFY(name.endsWith("-" + stamp(when) + ".wav"));
        const QString path = AudioRecording::PathIn(dir.path(), tag, when);
        QCOMPARE(QFileInfo(path).fileName(), name);
        // Comparing directories shows that no ".." in the name moved the file elsewhere.
        QCOMPARE(QFileInfo(path).absoluteDir(), QDir(dir.path()));
        QFile f(path);
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));   // a name the file system takes
        f.close();
        QVERIFY(f.remove());
    }
}

void TestRecording::nameTakenGetsANumber_data()
{
    QTest::addColumn<QString>("tag");
    QTest::newRow("short tag") << "Fire";
    // A name that fills the file system's 255 bytes: the number still fits.
    QTest::newRow("tag of 255 bytes") << QString(255, 'a');
    // 200 characters of two UTF-8 bytes each, 400 bytes before shortening.
    QTest::newRow("tag of two-byte characters") << QString(200, QChar(0x00E9));
    // 70 characters of four UTF-8 bytes each, 280 bytes before shortening.
    QTest::newRow("tag of four-byte characters") << QString::fromUtf8("\U0001F600").repeated(70);
}

void TestRecording::nameTakenGetsANumber()
{
    QFETCH(QString, tag);
    QTemporaryDir dir;
    const QDateTime when(QDate(2025, 1, 1), QTime(1, 2, 3));
    // With nothing on disk, the plain unnumbered name is used.
    const QString first = AudioRecording::PathIn(dir.path(), tag, when);
    QCOMPARE(QFileInfo(first).fileName(), AudioRecording::FileName(tag, when));
    // Each pass creates the file PathIn just returned, so the next call must move on to the next
    // number. Going up to 11 makes a two-digit number fit as well.
    for (int copy = 2; copy <= 11; ++copy) {
        const QString previous = AudioRecording::PathIn(dir.path(), tag, when);
        QFile made(previous);
        QVERIFY2(made.open(QIODevice::WriteOnly), qPrintable(made.errorString()));   // the file system takes it
        made.close();
        const QString next = QFileInfo(AudioRecording::PathIn(dir.path(), tag, when)).fileName();
        QVERIFY2(next.endsWith(QString("-%1 (%2).wav").arg(stamp(when)).arg(copy)), qPrintable(next));
        QVERIFY(next.toUtf8().size() <= 255);
        // FileName with a copy number gives the same name that PathIn chose.
        QCOMPARE(next, AudioRecording::FileName(tag, when, copy));
    }
    if (tag == "Fire")
        QCOMPARE(AudioRecording::FileName(tag, when, 2), "Fire-" + stamp(when) + " (2).wav");
}

void TestRecording::takenLongNameIsRecorded()
{
    // The whole reception under a tag that fills the name, while a recording
    // of the same tag and second is there already: saved, numbered.
    AudioFeed feed;
    // The recorder takes its audio from the AudioFeed created just before it.
    WaveRecorder recorder;
    const QString tag(250, 'T');
    QLabel frequency("146.5200"), mode("MD01"), alpha(tag);
    QCheckBox chkRecord;
    chkRecord.setChecked(true);
    const QDateTime now = QDateTime::currentDateTime();
    // Takes the plain names for this second and the next two, so the name is taken whichever of
    // them Step stamps.
    for (int s = 0; s < 3; ++s) {   // the step's clock may pass a second meanwhile
        QFile taken(QDir(AudioRecording::Folder()).filePath(AudioRecording::FileName(tag, now.addSecs(s))));
        QVERIFY(taken.open(QIODevice::WriteOnly));
    }
    // The BC895XLT rules, as in decisions.
    const AudioRecording::Rules rules{"Initializing", "MD12"};
    // A channel on display with the box ticked starts the recording.
    AudioRecording::Step(recorder, rules, &frequency, &mode, &alpha, &chkRecord);
    frequency.setText("Scanning");
    // "Scanning" stops the recording and saves it.
    AudioRecording::Step(recorder, rules, &frequency, &mode, &alpha, &chkRecord);
    QCOMPARE(prompts_->texts(), QStringList());
    const QStringList files = recordings().filter(" (2).wav");
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().toUtf8().size() <= 255);
    // The whole feed is kept: the 44-byte header and 1600 bytes of audio.
    QCOMPARE(readRecording(files.first()).size(), 44 + 1600);
}

void TestRecording::unwritableNameKeepsTheRecording()
{
    // A name the file system refuses (here longer than it takes): the
    // reception is kept under a plain name beside it, and the message says which.
    QTemporaryDir dir;
    AudioFeed feed;
    WaveRecorder r;
    // Three hundred letters plus ".wav" is more than the 255 bytes a name may have.
    const QString refused = dir.filePath(QString(300, 'x') + ".wav");
    r.FileName = refused;
    r.Open();
    r.Record();
    QCOMPARE(r.ErrorMessage(), QString());   // nothing lost, so nothing to stop the recording for
    r.Stop();
    r.Save();
    r.Close();
    const QStringList kept = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(kept.size(), 1);
    // The fallback name begins "Recording-" and keeps the ".wav" extension.
    QVERIFY2(kept.first().startsWith("Recording-") && kept.first().endsWith(".wav"), qPrintable(kept.first()));
    QFile file(dir.filePath(kept.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every byte that came is in the fallback file after a header that counts 1600 bytes.
    QCOMPARE(file.readAll(), WaveHeader(feed.format, 1600) + QByteArray(1600, '\x10'));
    // The message gives the refused path, the system's reason and the path the audio was kept
    // under.
    QCOMPARE(r.ErrorMessage(), QString("The recording could not be saved as \"%1\": File name too long. It was kept as \"%2\".")
                                   .arg(refused, dir.filePath(kept.first())));
}

// Each row sets the display and the box for one Step and says what runs afterwards. The box
// matters only for starting: clearing it during a recording does not stop it.
void TestRecording::decisions_data()
{
    QTest::addColumn<bool>("bc245");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("box");
    QTest::addColumn<bool>("running");   // a recording runs before the step
    QTest::addColumn<bool>("after");     // one runs after it
    QTest::addColumn<int>("files");      // files saved by the step
    // BC895XLT: "Scanning", "Initializing" and MD12 are not recorded.
    QTest::newRow("895 channel, box ticked: starts") << false << "146.5200" << "MD01" << true << false << true << 0;
    QTest::newRow("895 channel, box clear: nothing") << false << "146.5200" << "MD01" << false << false << false << 0;
    QTest::newRow("895 channel, running: goes on") << false << "146.5200" << "MD01" << true << true << true << 0;
    QTest::newRow("895 box cleared meanwhile: goes on") << false << "146.5200" << "MD01" << false << true << true << 0;
    QTest::newRow("895 Scanning: stops and saves") << false << "Scanning" << "MD00" << true << true << false << 1;
    QTest::newRow("895 Scanning, idle: nothing") << false << "Scanning" << "MD00" << true << false << false << 0;
    QTest::newRow("895 opening text: nothing") << false << "Initializing" << "MD01" << true << false << false << 0;
    QTest::newRow("895 MD12: stops") << false << "154.4300" << "MD12" << true << true << false << 1;
    QTest::newRow("895 MD12 never starts") << false << "154.4300" << "MD12" << true << false << false << 0;
    QTest::newRow("895 search: starts") << false << "154.4300" << "MD02" << true << false << true << 0;
    QTest::newRow("895 send display: starts") << false << "Send" << "MD15" << true << false << true << 0;
    QTest::newRow("895 no talkgroup: starts") << false << "- -   - - -" << "MD07" << true << false << true << 0;
    QTest::newRow("895 888.8888 is a frequency") << false << "888.8888" << "MD01" << true << false << true << 0;
    // BC245XLT: "Scanning", "888.8888" and MD14 are not recorded.
    QTest::newRow("245 channel: starts") << true << "146.5200" << "MD01" << true << false << true << 0;
    QTest::newRow("245 design text: nothing") << true << "888.8888" << "MD01" << true << false << false << 0;
    QTest::newRow("245 Scanning: stops") << true << "Scanning" << "MD00" << true << true << false << 1;
    QTest::newRow("245 MD14: stops") << true << "154.4300" << "MD14" << true << true << false << 1;
    QTest::newRow("245 MD12 records") << true << "1234" << "MD12" << true << false << true << 0;
    QTest::newRow("245 Searching records") << true << "Searching" << "MD02" << true << false << true << 0;
    QTest::newRow("245 Initializing is a text") << true << "Initializing" << "MD01" << true << false << true << 0;
}

void TestRecording::decisions()
{
    QFETCH(bool, bc245);
    QFETCH(QString, frequency);
    QFETCH(QString, mode);
    QFETCH(bool, box);
    QFETCH(bool, running);
    QFETCH(bool, after);
    QFETCH(int, files);
    // Each console's rules name one display text and one mode that it does not record. "Scanning"
    // is not recorded by either console in the rows below.
    const AudioRecording::Rules rules =
        bc245 ? AudioRecording::Rules{"888.8888", "MD14"} : AudioRecording::Rules{"Initializing", "MD12"};
    AudioFeed feed;
    WaveRecorder recorder;
    // The labels start as a channel on display, so the set-up Step in the running rows can start a
    // recording.
    QLabel frequencyLabel("146.5200"), modeLabel("MD01"), alpha;
    QCheckBox chkRecord;
    // For the running rows, a first Step with the box ticked starts the recording the row then
    // acts on.
    if (running) {
        chkRecord.setChecked(true);
        AudioRecording::Step(recorder, rules, &frequencyLabel, &modeLabel, &alpha, &chkRecord);
        QVERIFY(Module1::Recording && recorder.isRecording());
    }
    frequencyLabel.setText(frequency);
    modeLabel.setText(mode);
    // The box is set only after any set-up Step, which is how the "box cleared meanwhile" row
    // clears it during a recording.
    chkRecord.setChecked(box);
    AudioRecording::Step(recorder, rules, &frequencyLabel, &modeLabel, &alpha, &chkRecord);
    QCOMPARE(Module1::Recording, after);
    QCOMPARE(recorder.isRecording(), after);
    QCOMPARE(recordings().size(), files);
    // No row asks a prompt, and Step leaves the box as the row set it.
    QCOMPARE(prompts_->requests.size(), 0);
    QCOMPARE(chkRecord.isChecked(), box);
    // Closed so a recording still running is dropped, not left behind for the next row.
    recorder.Close();
}

// The feed has no input device. The first Step reports that once, clears the box and leaves
// Recording false.
void TestRecording::failedStartToldAtTheStart()
{
    AudioFeed feed(QByteArray(), true);
    WaveRecorder recorder;
    QLabel frequency("146.5200"), mode("MD01"), alpha;
    QCheckBox chkRecord;
    chkRecord.setChecked(true);
    const AudioRecording::Rules rules{"Initializing", "MD12"};
    AudioRecording::Step(recorder, rules, &frequency, &mode, &alpha, &chkRecord);
    QCOMPARE(prompts_->requests.size(), 1);
    QCOMPARE(prompts_->requests[0].text, QString("There is no audio input device to record from."));
    QCOMPARE(prompts_->requests[0].title, QString("Audio Record Error Occurred"));
    QCOMPARE(prompts_->requests[0].icon, Prompt::Exclamation);
    QVERIFY(!chkRecord.isChecked());
    QVERIFY(!Module1::Recording);
    // Nothing more is told, and nothing starts until the box is ticked again.
    frequency.setText("Scanning");
    AudioRecording::Step(recorder, rules, &frequency, &mode, &alpha, &chkRecord);
    frequency.setText("146.5200");
    AudioRecording::Step(recorder, rules, &frequency, &mode, &alpha, &chkRecord);
    QCOMPARE(prompts_->requests.size(), 1);
    // The device was opened only once: with the box cleared, the later Steps tried nothing.
    QCOMPARE(feed.opened, 1);
    QCOMPARE(recordings(), QStringList());
}

// The stop error is reported when the recording ends, the box is cleared, and the audio that came
// before it is still saved under the "Fire" tag.
void TestRecording::failedSaveToldAtTheStop()
{
    AudioFeed feed;
    feed.stopError = "The audio input device stopped delivering sound.";
    WaveRecorder recorder;
    QLabel frequency("146.5200"), mode("MD01"), alpha("Fire");
    QCheckBox chkRecord;
    chkRecord.setChecked(true);
    const AudioRecording::Rules rules{"Initializing", "MD12"};
    AudioRecording::Step(recorder, rules, &frequency, &mode, &alpha, &chkRecord);
    QVERIFY(Module1::Recording);
    frequency.setText("Scanning");
    AudioRecording::Step(recorder, rules, &frequency, &mode, &alpha, &chkRecord);
    QCOMPARE(prompts_->texts(), QStringList({feed.stopError}));
    QVERIFY(!chkRecord.isChecked());
    QVERIFY(!Module1::Recording);
    // What came before the failure is kept.
    QCOMPARE(recordings().size(), 1);
    QVERIFY(recordings().first().startsWith("Fire-"));
}

void TestRecording::bc895RecordsEachReception()
{
    sim_ = startSim(sim::Model::BC895);
    QVERIFY(sim_);
    AudioFeed feed;
    auto* form = openConsole<Form4>("BC895");
    QVERIFY(form);
    form->chkRecord->setChecked(true);
    // Row 12 of the grid holds the channel number in column 0, the frequency in column 1 and the
    // tag in column 7.
    form->MSFlexGrid1->setTextMatrix(12, 0, "12");
    form->MSFlexGrid1->setTextMatrix(12, 1, "146.5200");
    form->MSFlexGrid1->setTextMatrix(12, 7, "Fire/EMS");
    sim_->update([](sim::ScannerState& s) {
        s.mode = "MD01";
        s.bc895.channel = 12;
        // Channel 12 is at index 11; the frequency has the same digits as the grid's "146.5200".
        s.bc895.channels[11].frequency = 1465200;
    });
    form->runTick();   // the display still shows "Initializing": nothing yet
    QVERIFY(!Module1::Recording);
    form->runTick();   // a channel on display: the recording starts
    QVERIFY(Module1::Recording);
    form->runTick();
    // The third tick went on with the running recording rather than opening the device again.
    QCOMPARE(feed.opened, 1);
    QCOMPARE(recordings(), QStringList());

    sim_->update([](sim::ScannerState& s) { s.mode = "MD00"; });   // scanning, nothing received
    form->runTick();   // shows "Scanning"
    form->runTick();   // the recording is saved
    QVERIFY(!Module1::Recording);
    const QStringList files = recordings();
    QCOMPARE(files.size(), 1);
    // The slash in the tag "Fire/EMS" became a dash in the name.
    QVERIFY2(files.first().startsWith("Fire-EMS-"), qPrintable(files.first()));
    const QByteArray wave = readRecording(files.first());
    // The header counts the feed's 1600 bytes, and the file is exactly header plus those bytes.
    QCOMPARE(wave.left(44), WaveHeader(feed.format, 1600));
    QCOMPARE(wave.size(), 44 + 1600);
    QVERIFY(prompts_->requests.isEmpty());
}

Form2* TestRecording::recordingBc245()
{
    // Starts a BC245XLT simulation and opens its console; either failing makes the helper return
    // null.
    sim_ = startSim(sim::Model::BC245);
    auto* form = sim_ ? openConsole<Form2>("BC245") : nullptr;
    if (!form)
        return nullptr;
    form->chkRecord->setChecked(true);
    sim_->setMode("MD01");
    // The second tick is the one that finds a channel on display and starts the recording.
    form->runTick();   // "888.8888" at first
    form->runTick();
    // Both the program-wide Recording flag and the console's MMControl1 must say so.
    return Module1::Recording && form->MMControl1.isRecording() ? form : nullptr;
}

void TestRecording::bc245ClosingSavesTheRecording()
{
    AudioFeed feed;
    // A QPointer becomes null if the form is destroyed.
    QPointer<Form2> form = recordingBc245();
    QVERIFY(form);

    QVERIFY(form->Unload());   // "Exit Kelmora?" answered Yes
    QVERIFY(!Module1::Recording);
    const QStringList files = recordings();
    QCOMPARE(files.size(), 1);
    // The saved name begins with the frequency on display.
    QVERIFY2(files.first().startsWith("146.5200-"), qPrintable(files.first()));
    QCOMPARE(readRecording(files.first()).size(), 44 + 1600);
    // The exit confirmation is the only prompt; saving the recording told nothing.
    QCOMPARE(prompts_->texts(), QStringList({"Exit Kelmora?"}));
}

void TestRecording::bc245SwapSavesTheRecording()
{
    AudioFeed feed;
    QPointer<Form2> form = recordingBc245();
    QVERIFY(form);

    // A BC895XLT answers: the consoles swap, the recording is saved first.
    sim_->setModel(sim::Model::BC895);
    // One tick makes the BC245XLT console find the other model; settle then lets the swap finish,
    // and the QPointer turning null shows the old form is gone.
    form->runTick();
    settle();
    QVERIFY(!form);
    // The console that replaced it.
    auto* bc895 = qobject_cast<Form4*>(Module1::Form4());
    QVERIFY(bc895);
    QVERIFY(!Module1::Recording);
    QCOMPARE(recordings().size(), 1);
    // The new console starts no stop of a recording it never made.
    bc895->Scantimer.stop();
    // A tick of the new console must ask no prompt.
    bc895->runTick();
    QVERIFY(prompts_->requests.isEmpty());
}

KELMORA_TEST_MAIN(TestRecording)
#include "test_recording.moc"
