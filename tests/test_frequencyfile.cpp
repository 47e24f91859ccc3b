// The frequency file format on its own: the exact bytes written, what the
// reader accepts and refuses, and that a write is whole or nothing.
#include "support/testmain.h"

#include "console/gridlayout.h"
#include "files/frequencyfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using FrequencyFile::Image;

namespace {

// An empty memory as New writes it, under the standard labels.
Image newMemory()
{
    Image image;
    // Default text for columns 1 to 7 of a channel row, so column c takes entry c - 1; column 0
    // gets the channel number instead.
    static const char* const channel[] = {"0.0000", " ", " ", "X", " ", "", ""};
    for (int r = 1; r <= 300; ++r) {
        image.channel(r, 0) = QString::number(r);
        for (int c = 1; c < 8; ++c)
            image.channel(r, c) = QString::fromLatin1(channel[c - 1]);
    }
    // Ten banks, ten lists and ten numbers give the 1000 talkgroup rows; only column 0, the label,
    // is filled.
    for (int b = 0; b < 10; ++b)
        for (int l = 0; l < 10; ++l)
            for (int n = 1; n <= 10; ++n)
                image.talkgroup(TalkgroupRow(b, l, n), 0) = TalkgroupRowLabel(b, l, n);
    return image;
}

// Repeats one line count times; a count of zero gives an empty array.
QByteArray lines(int count, const QByteArray& line)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += line;
    return out;
}

// A well-formed file's bytes from 300 channel lines and 1000 talkgroup lines.
QByteArray wellFormed(const QByteArray& eol = "\r\n")
{
    // 300 lines of 8 fields plus 1000 lines of 4 fields make the 6400 fields the reader's errors
    // count. Channel 1's tag is "TAG", and each talkgroup row has "001234" in column 1 and "X" in
    // column 3.
    return lines(300, "\"1\",\"146.5200\",\"X\",\"\",\" \",\"\",\"100.0\",\"TAG\"" + eol)
         + lines(1000, "\"Bank A: A1\",\"001234\",\"POLICE\",\"X\"" + eol);
}

} // namespace

class TestFrequencyFile : public QObject {
    Q_OBJECT
private slots:
    void newMemoryBytes();
    void roundTrip();
    void reading_data();
    void reading();
    void salvaging_data();
    void salvaging();
    void hugeOrOddFilesAreRefusedQuickly();
    void writeIsWholeOrNothing();
};

void TestFrequencyFile::newMemoryBytes()
{
    const QByteArray bytes = FrequencyFile::Serialize(newMemory());
    // The expected size follows from the line forms checked below: channel lines are 35 bytes plus
    // the digits of their number, so 9 of 36, 90 of 37 and 201 of 38 make 11292; talkgroup lines
    // are 23 bytes, or 24 for a "10" label, 231 per ten rows and 23100 for all 1000; 11292 + 23100
    // = 34392.
    QCOMPARE(bytes.size(), 34392);
    const QList<QByteArray> all = bytes.split('\n');
    QCOMPARE(all.size(), 1301);               // 1300 lines, each ended, nothing after the last
    QVERIFY(all.last().isEmpty());
    QCOMPARE(all[0], QByteArray("\"1\",\"0.0000\",\" \",\" \",\"X\",\" \",\"\",\"\"\r"));
    QCOMPARE(all[299], QByteArray("\"300\",\"0.0000\",\" \",\" \",\"X\",\" \",\"\",\"\"\r"));
    QCOMPARE(all[300], QByteArray("\"Bank A: A1\",\"\",\"\",\"\"\r"));
    QCOMPARE(all[1299], QByteArray("\"Bank J: J10\",\"\",\"\",\"\"\r"));
    // With 1300 newlines found by the split, 1300 CR LF pairs mean no line ends in a bare LF.
    QCOMPARE(bytes.count("\r\n"), 1300);
}

void TestFrequencyFile::roundTrip()
{
    Image image = newMemory();
    image.channel(1, 1) = "146.5200";
    image.channel(1, 7) = "Fire, \"North\"";       // a comma and quotes inside a tag
    image.channel(2, 7) = QString::fromLatin1("Caf\xe9 ");   // single-byte text, trailing blank kept
    // The round trip proves the reader keeps a CR LF inside a field instead of ending the record
    // there.
    image.channel(3, 7) = "two\r\nlines";
    image.channel(4, 7) = "\"";
    image.talkgroup(1000, 1) = "12-34";
    image.talkgroup(1000, 3) = "X";
    const QByteArray bytes = FrequencyFile::Serialize(image);
    // A quote inside a field is written doubled and the whole field is quoted.
    QVERIFY(bytes.contains("\"Fire, \"\"North\"\"\""));
    QString error;
    const std::optional<Image> back = FrequencyFile::Parse(bytes, &error);
    QVERIFY2(back, qPrintable(error));
    // Whole-image equality, so every cell, trailing blanks included, must come back unchanged.
    QVERIFY(*back == image);
}

void TestFrequencyFile::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");      // empty: read
    QTest::addColumn<QString>("tag");        // channel 1's tag when read

    const QByteArray good = wellFormed();
    QTest::newRow("CR LF") << good << "" << "TAG";
    QTest::newRow("LF only") << wellFormed("\n") << "" << "TAG";
    QTest::newRow("CR only") << wellFormed("\r") << "" << "TAG";
    // chopped(2) removes only the final CR LF.
    QTest::newRow("last line without its end") << good.chopped(2) << "" << "TAG";
    // Reading stops after the 6400th field, so even an unclosed quote after it is ignored.
    QTest::newRow("more after the last field is not read") << good + "garbage \"\r\n" << "" << "TAG";
    QTest::newRow("blanks around quoted fields")
        << QByteArray(" \"1\" , \"146.5200\",\"X\",\"\",\" \",\"\",\"100.0\",  \"TAG\"  \r\n") + good.mid(good.indexOf('\n') + 1)
        << "" << "TAG";
    // The expected "plain tag" shows the leading blanks before an unquoted field are dropped as
    // well.
    QTest::newRow("unquoted fields: text up to the comma, trailing blanks cut")
        << QByteArray("1,146.52,X,,, ,,  plain tag  \r\n") + good.mid(good.indexOf('\n') + 1) << "" << "plain tag";
    QTest::newRow("empty file") << QByteArray() << "The file ends after 0 of the 6400 fields of a frequency file" << "";
    QTest::newRow("one line short") << good.left(good.lastIndexOf('\n', good.size() - 2) + 1)
                                    << "The file ends after 6396 of the 6400 fields of a frequency file" << "";
    QTest::newRow("one field short") << good.left(good.lastIndexOf(',')) + "\r\n"
                                     << "The file ends after 6399 of the 6400 fields of a frequency file" << "";
    QTest::newRow("quote never closed") << QByteArray("\"1\",\"never closed\r\nmore text")
                                        << "A field on line 1 has no closing quote" << "";
    QTest::newRow("text after a closing quote")
        << QByteArray("\"1\",\"146\".5200,\"X\"\r\n") + good << "Unexpected text after a field on line 1" << "";
}

void TestFrequencyFile::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(QString, tag);
    QString reason;
    const std::optional<Image> image = FrequencyFile::Parse(bytes, &reason);
    // Success leaves the reason empty, and an image is returned exactly when there is no error.
    QCOMPARE(reason, error);
    QCOMPARE(bool(image), error.isEmpty());
    if (image) {
        QCOMPARE(image->channel(1, 7), tag);
        // Checking channel 300 and talkgroup 1000 shows the last records were read, not only the
        // first.
        QCOMPARE(image->channel(300, 1), QString("146.5200"));
        QCOMPARE(image->talkgroup(1000, 1), QString("001234"));
        QCOMPARE(image->talkgroup(1000, 3), QString("X"));
    }
}

void TestFrequencyFile::salvaging_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("reason");

    const QByteArray good = wellFormed();
    QList<QByteArray> lines = good.split('\n');
    // Replaces one line, numbered from 1, keeping the others; the split on '\n' leaves each line's
    // CR in place, so replacement texts end in \r.
    auto with = [&](int line, const QByteArray& text) {
        QList<QByteArray> l = lines;
        l[line - 1] = text;
        return l.join('\n');
    };
    // 1300 records: 300 channel lines and 1000 talkgroup lines.
    QTest::newRow("whole") << good << 1300 << "";
    QTest::newRow("whole, CR only") << wellFormed("\r") << 1300 << "";
    QTest::newRow("empty") << QByteArray() << 0 << "line 1 is missing";
    QTest::newRow("one line short") << good.left(good.lastIndexOf('\n', good.size() - 2) + 1) << 1299
                                    << "line 1300 is missing";
    QTest::newRow("last line cut") << good.left(good.lastIndexOf(',')) << 1299 << "line 1300 has 3 of its 4 fields";
    // A channel line with 7 fields stops salvage there, keeping the 299 lines before it.
    QTest::newRow("a field short on line 300") << with(300, "\"1\",\"146.5200\",\"X\",\"\",\" \",\"\",\"TAG\"\r") << 299
                                               << "line 300 has 7 of its 8 fields";
    QTest::newRow("a field more on line 301") << with(301, "\"Bank A: A1\",\"1\",\"P\",\"X\",\"\"\r") << 300
                                              << "line 301 has more than 4 fields";
    // The last quote in the file closes the final field, so cutting just before it leaves that
    // field open.
    QTest::newRow("quote never closed") << good.left(good.lastIndexOf('"')) << 1299
                                        << "a field on line 1300 has no closing quote";
    QTest::newRow("text after a quote on line 5") << with(5, "\"1\",\"146.5200\"?,\"X\",\"\",\" \",\"\",\"100.0\",\"TAG\"\r")
                                                  << 4 << "unexpected text after a field on line 5";
}

void TestFrequencyFile::salvaging()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, records);
    QFETCH(QString, reason);
    const FrequencyFile::Partial partial = FrequencyFile::Salvage(bytes);
    QCOMPARE(partial.reason, reason);
    QCOMPARE(partial.records, records);
    // badLine is 0 for a whole file, else the line right after the last good record.
    QCOMPARE(partial.badLine, records == 1300 ? 0 : records + 1);
    // Every record before the bad one as the file holds it, every one from it on empty.
    for (int r = 1; r <= 300; ++r) {
        QCOMPARE(partial.image.channel(r, 1), r <= records ? QString("146.5200") : QString());
        QCOMPARE(partial.image.channel(r, 7), r <= records ? QString("TAG") : QString());
    }
    for (int r = 1; r <= 1000; ++r)
        QCOMPARE(partial.image.talkgroup(r, 3), 300 + r <= records ? QString("X") : QString());
}

void TestFrequencyFile::hugeOrOddFilesAreRefusedQuickly()
{
    QTemporaryDir dir;
    // 100 MB (sparse) and a 10 MB line without a line end.
    const QString huge = dir.filePath("huge.kff");
    {
        QFile f(huge);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Resizing a new empty file gives it 100 MB without writing any data.
        QVERIFY(f.resize(100LL * 1024 * 1024));
    }
    const QString longLine = dir.filePath("line.kff");
    {
        QFile f(longLine);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\"");
        // An open quote followed by 10 MB with no line end; since it also reports the file as too
        // large, the size limit lies below 10 MB.
        f.write(QByteArray(10 * 1024 * 1024, 'a'));
    }
    QElapsedTimer clock;
    clock.start();
    for (const QString& path : {huge, longLine}) {
        QString error;
        QVERIFY(!FrequencyFile::Read(path, &error));
        QVERIFY2(error.startsWith("The file is too large"), qPrintable(error));
    }
    QString error;
    // A device with endless contents must be refused by its type, before any read.
    QVERIFY(!FrequencyFile::Read("/dev/zero", &error));
    QCOMPARE(error, QString("Not a file"));
    QVERIFY(!FrequencyFile::Read(dir.filePath("none.kff"), &error));
    QCOMPARE(error, QString("File not found"));
    // A folder is refused the same way as a device.
    QVERIFY(!FrequencyFile::Read(dir.path(), &error));
    QCOMPARE(error, QString("Not a file"));
    QVERIFY(clock.elapsed() < 60000);   // a hang guard: the errors above show each was refused unread
}

void TestFrequencyFile::writeIsWholeOrNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("club.kff");
    // The error argument may be left out.
    QVERIFY(FrequencyFile::Write(path, newMemory()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file holds exactly the bytes Serialize produces.
    QCOMPARE(f.readAll(), FrequencyFile::Serialize(newMemory()));
    f.close();

    // A write that cannot happen leaves nothing behind and reports why.
    QString error;
    // The parent folder does not exist.
    QVERIFY(!FrequencyFile::Write(dir.filePath("missing/club.kff"), newMemory(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!FrequencyFile::Write(dir.path(), newMemory(), &error));   // a folder
    // Checked after both failed writes, so neither left a partial or temporary file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"club.kff"});   // no temporary left over

    // Replacing: the new contents whole.
    Image other = newMemory();
    other.channel(7, 7) = "SEVEN";
    // Writing over an existing file must replace its whole contents.
    QVERIFY(FrequencyFile::Write(path, other));
    const std::optional<Image> back = FrequencyFile::Read(path);
    QVERIFY(back && *back == other);
}

KELMORA_TEST_MAIN(TestFrequencyFile)
#include "test_frequencyfile.moc"
