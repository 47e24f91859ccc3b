// The one way the program opens its files: only plain files, never waiting
// on a FIFO or a device, within each kind's size bound; new files that never
// replace anything; and writes that give the system's reason when the file
// system refuses them, leaving the old file whole.
#include "support/fifo.h"
#include "support/fullfilesystem.h"

#include "files/fileaccess.h"
#include "files/searchfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace testing;
using FileAccess::Failure;
using FileAccess::Kind;

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestFileAccess : public QObject {
    Q_OBJECT
private slots:
    void onlyPlainFiles_data();
    void onlyPlainFiles();
    void sizeBounds_data();
    void sizeBounds();
    void newFilesReplaceNothing();
    void appendGoesToTheEnd();
    void longNameSaysWhy();
    void refusedWriteSaysWhy_data();
    void refusedWriteSaysWhy();

private:
    QTemporaryDir dir_;
};

void TestFileAccess::onlyPlainFiles_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("readWhy");     // Failure::Why of OpenToRead
    QTest::addColumn<int>("writeWhy");    // of OpenToAppend and ReplaceWhole ("Not a file"), -1 when they work
    QTest::newRow("FIFO") << "fifo" << int(Failure::NotAFile) << int(Failure::NotAFile);
    QTest::newRow("link to a FIFO") << "link to fifo" << int(Failure::NotAFile) << int(Failure::NotAFile);
    QTest::newRow("device") << "/dev/null" << int(Failure::NotAFile) << int(Failure::NotAFile);
    QTest::newRow("folder") << "folder" << int(Failure::NotAFile) << int(Failure::NotAFile);
    QTest::newRow("missing") << "missing" << int(Failure::Missing) << -1;
    QTest::newRow("plain file") << "plain" << -1 << -1;
}

void TestFileAccess::onlyPlainFiles()
{
    QFETCH(QString, what);
    QFETCH(int, readWhy);
    QFETCH(int, writeWhy);
    const bool device = what.startsWith('/');   // never removed nor written
    const QString path = device ? what : dir_.filePath(what);
    if (!device)
        QFile::remove(path);
    std::unique_ptr<Fifo> fifo;
    if (what == "fifo") {
        fifo = std::make_unique<Fifo>(path);
    } else if (what == "link to fifo") {
        fifo = std::make_unique<Fifo>(dir_.filePath("target"));
        QVERIFY(QFile::link(dir_.filePath("target"), path));
    } else if (what == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (what == "plain") {
        write(path, "text");
    }

    Failure failure;
    const std::unique_ptr<QFile> read = FileAccess::OpenToRead(path, Kind::SearchList, &failure);
    QCOMPARE(bool(read), readWhy < 0);
    if (read) {
        QCOMPARE(read->readAll(), QByteArray("text"));
        QCOMPARE(read->fileName(), path);
    } else {
        QCOMPARE(int(failure.why), readWhy);
        QCOMPARE(failure.text, QString(readWhy == Failure::Missing ? "File not found" : "Not a file"));
    }
    QCOMPARE(FileAccess::Check(path, Kind::Help), readWhy < 0);

    // Nothing is written into it, nor does anything replace it.
    if (device)
        return;
    const std::unique_ptr<QFile> append = FileAccess::OpenToAppend(path, &failure);
    QCOMPARE(bool(append), writeWhy < 0);
    if (!append)
        QCOMPARE(int(failure.why), writeWhy);
    QString error;
    QCOMPARE(FileAccess::ReplaceWhole(path, "new", &error), writeWhy < 0);
    if (writeWhy >= 0) {
        QCOMPARE(error, QString("Not a file"));
        QVERIFY(!QFileInfo(path).isFile());
    } else {
        QCOMPARE(contents(path), QByteArray("new"));
    }
    QFile::remove(path);
    QDir(path).removeRecursively();
}

void TestFileAccess::sizeBounds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("what");
    QTest::newRow("frequency file") << int(Kind::FrequencyFile) << "a frequency file";
    QTest::newRow("search list") << int(Kind::SearchList) << "the search list";
    QTest::newRow("APF file") << int(Kind::Apf) << "an APF file";
    QTest::newRow("help file") << int(Kind::Help) << "the help file";
}

void TestFileAccess::sizeBounds()
{
    QFETCH(int, kind);
    QFETCH(QString, what);
    const Kind k = Kind(kind);
    const qint64 max = FileAccess::MaxBytes(k);
    const QString path = dir_.filePath("sized");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(max));   // sparse
    }
    Failure failure;
    const std::optional<QByteArray> whole = FileAccess::ReadWhole(path, k, &failure);
    QVERIFY2(whole, qPrintable(failure.text));
    QCOMPARE(whole->size(), max);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(max + 1));
    }
    QVERIFY(!FileAccess::ReadWhole(path, k, &failure));
    QCOMPARE(int(failure.why), int(Failure::TooLarge));
    QCOMPARE(failure.text, QString("The file is too large for %1 (%2 bytes)").arg(what).arg(max + 1));
    QFile::remove(path);
    if (k == Kind::Help)
        return;   // read only

    // The writer stops at the same bound and tells its caller that the size
    // was the reason, with nothing written.
    QString error;
    bool tooLarge = false;
    QVERIFY(!FileAccess::ReplaceWhole(path, k, QByteArray(max + 1, 'x'), &error, &tooLarge));
    QVERIFY(tooLarge);
    QCOMPARE(error, QString("The file would be too large for %1 (%2 bytes; at most %3)").arg(what).arg(max + 1).arg(max));
    QVERIFY(!QFile::exists(path));
    QVERIFY2(FileAccess::ReplaceWhole(path, k, QByteArray(max, 'x'), &error, &tooLarge), qPrintable(error));
    QVERIFY(!tooLarge);
    QCOMPARE(QFileInfo(path).size(), max);
    QFile::remove(path);
}

void TestFileAccess::newFilesReplaceNothing()
{
    const QString path = dir_.filePath("new.wav");
    QFile::remove(path);
    Failure failure;
    std::unique_ptr<QFile> made = FileAccess::CreateNew(path, &failure);
    QVERIFY(made);
    QVERIFY(FileAccess::WriteAll(*made, "first", nullptr));
    made.reset();
    QVERIFY(!FileAccess::CreateNew(path, &failure));
    QCOMPARE(int(failure.why), int(Failure::Exists));
    QCOMPARE(contents(path), QByteArray("first"));

    // A link, even to nowhere, is never followed to make a file elsewhere.
    const QString link = dir_.filePath("link.wav");
    QVERIFY(QFile::link(dir_.filePath("elsewhere.wav"), link));
    QVERIFY(!FileAccess::CreateNew(link, &failure));
    QVERIFY(!QFile::exists(dir_.filePath("elsewhere.wav")));

    // A new name never replaces a file that holds it.
    const QString other = dir_.filePath("other.wav");
    write(other, "second");
    QString error;
    QVERIFY(!FileAccess::RenameNew(other, path, &error));
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EEXIST)));
    QCOMPARE(contents(path), QByteArray("first"));
    QVERIFY(FileAccess::RenameNew(other, dir_.filePath("moved.wav"), &error));
    QCOMPARE(contents(dir_.filePath("moved.wav")), QByteArray("second"));
    for (const QString& f : {path, link, dir_.filePath("moved.wav")})
        QFile::remove(f);
}

void TestFileAccess::appendGoesToTheEnd()
{
    const QString path = dir_.filePath("list.apf");
    write(path, "one\r\n");
    std::unique_ptr<QFile> f = FileAccess::OpenToAppend(path);
    QVERIFY(f);
    QVERIFY(f->seek(0));
    QCOMPARE(f->read(3), QByteArray("one"));   // readable, to see how it ends
    QVERIFY(FileAccess::WriteAll(*f, "two\r\n", nullptr));
    f.reset();
    QCOMPARE(contents(path), QByteArray("one\r\ntwo\r\n"));
    QFile::remove(path);
}

void TestFileAccess::longNameSaysWhy()
{
    // A name the file system takes, but too long for the temporary that a
    // whole-file write goes through beside it: the old file stays, and the
    // reason is the system's, not "Unknown error".
    const QString path = dir_.filePath(QString(250, 'n'));
    write(path, "old");
    QString error;
    if (!FileAccess::ReplaceWhole(path, "new", &error)) {
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
        QCOMPARE(contents(path), QByteArray("old"));
    } else {
        QCOMPARE(contents(path), QByteArray("new"));
    }
    QFile::remove(path);
}

void TestFileAccess::refusedWriteSaysWhy_data()
{
    QTest::addColumn<bool>("fullDisk");   // a full tmpfs; otherwise a file size limit
    QTest::addColumn<QString>("reason");
    QTest::newRow("file size limit") << false << QString::fromLocal8Bit(std::strerror(EFBIG));
    QTest::newRow("full file system") << true << QString::fromLocal8Bit(std::strerror(ENOSPC));
}

void TestFileAccess::refusedWriteSaysWhy()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    std::unique_ptr<TinyFileSystem> tiny;
    if (fullDisk) {
        tiny = std::make_unique<TinyFileSystem>(64);
        if (!tiny->mounted())
            QSKIP("no tmpfs can be mounted here");
    }
    auto at = [&](const QString& name) { return fullDisk ? tiny->filePath(name) : dir_.filePath(name); };
    const QString whole = at("whole.kff");
    const QString list = at("Searchlist.txt");
    const QString apf = at("list.apf");
    write(whole, "old");
    write(list, "0,146,148,\"Old\"\r\n");
    write(apf, "old\r\n");
    // Bigger than the room there is; the search list's small enough to
    // sit in a write buffer, where a refusal could pass unseen.
    const QByteArray big(fullDisk ? 128 * 1024 : 64 * 1024, 'x');
    SearchListFile searches = SearchListFile::parse(contents(list));
    for (int i = 0; i < 100; ++i)
        searches.append({0, 146, 148, QStringLiteral("Search %1").arg(i)});

    QString error;
    QString listError;
    bool listTooLarge = true;
    QString appendError;
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (fullDisk) {
            // What room is left is filled first.
            std::unique_ptr<QFile> filler = FileAccess::CreateNew(at("filler"));
            QVERIFY(filler);
            QVERIFY(!FileAccess::WriteAll(*filler, big, nullptr));
        } else {
            limit = std::make_unique<FileSizeLimit>(1000);
            QVERIFY(limit->set());
        }
        QVERIFY(!FileAccess::ReplaceWhole(whole, big, &error));
        QVERIFY(!WriteSearchListFile(list, searches, &listError, &listTooLarge));
        std::unique_ptr<QFile> f = FileAccess::OpenToAppend(apf);
        QVERIFY(f);
        QVERIFY(!FileAccess::WriteAll(*f, big, &appendError));
    }
    QCOMPARE(error, reason);
    QCOMPARE(listError, reason);
    QVERIFY(!listTooLarge);   // no room on the disk is not a list too large
    QCOMPARE(appendError, reason);
    // The old files are whole; no temporary is left beside them.
    QCOMPARE(contents(whole), QByteArray("old"));
    QCOMPARE(contents(list), QByteArray("0,146,148,\"Old\"\r\n"));
    QVERIFY(contents(apf).startsWith("old\r\n"));
    QStringList left = QDir(QFileInfo(whole).path()).entryList(QDir::Files);
    left.removeAll("filler");
    left.sort();
    QCOMPARE(left, (QStringList{"Searchlist.txt", "list.apf", "whole.kff"}));
    for (const QString& f : {whole, list, apf})
        QFile::remove(f);
}

QTEST_GUILESS_MAIN(TestFileAccess)
#include "test_fileaccess.moc"
