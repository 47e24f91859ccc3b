// The APF file module on its own: the record line byte for byte, reading
// record by record with bad lines skipped and counted, the frequency
// normalisation, the size limits, and appending.
#include "support/testmain.h"

#include "files/apffile.h"

#include <QFile>
#include <QTemporaryDir>

// Each private slot runs as its own test case, and every slot named with a `_data` suffix supplies
// the rows for the slot of the same name without it.
class TestApfFile : public QObject {
    Q_OBJECT
private slots:
    void lineIsByteExact();
    void modeByBand_data();
    void modeByBand();
    void readsGoodRecords();
    void badRecords_data();
    void badRecords();
    void badRecordShiftsNothing();
    void normalisesFrequency_data();
    void normalisesFrequency();
    void refusesHugeInput();
    void missingFile();
    void appendKeepsWhatTheFileHolds();
    void appendToUnwritablePathFails();

private:
    // Holds every file the tests write; the same folder is shared by all test cases of one run, so
    // a test that needs a fresh file removes it first.
    QTemporaryDir dir_;
};

namespace {

// Fills the lead field with a single blank in every record built here, so only the other six
// fields vary between tests.
ApfRecord record(const QString& ch, const QString& f, const QString& mode, const QString& d, const QString& l,
                 const QString& tag)
{
    return ApfRecord{QStringLiteral(" "), ch, f, mode, d, l, tag};
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare alike here.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates any earlier content; a failed open stops only this helper through QVERIFY, and the
// calling test carries on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

void TestApfFile::lineIsByteExact()
{
    // A line is the seven fields, each in double quotes, joined by commas and ended with CR LF,
    // with no spaces added around them.
    QCOMPARE(ApfLine(record("12", "155.1600", "nfm", "d", " ", "County Fire")),
             QByteArray("\" \",\"12\",\"155.1600\",\"nfm\",\"d\",\" \",\"County Fire\"\r\n"));
    // Field texts go out unchanged, in the 8-bit character set.
    QCOMPARE(ApfLine(record("", "", "am ", " ", "l", QString::fromUtf8("Caf\u00e9"))),
             QByteArray("\" \",\"\",\"\",\"am \",\" \",\"l\",\"Caf\xe9\"\r\n"));
}

void TestApfFile::modeByBand_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("mode");
    // The rows pin the band edges: 108.0000 and 137.0000 read as nfm while 108.0125 and 120.0000
    // read as am, and 300.0000 reads as am while 200.0000 and 400.0000 read as nfm.
    QTest::newRow("108 edge") << "108.0000" << "nfm";
    QTest::newRow("just above 108") << "108.0125" << "am ";
    QTest::newRow("120 airband") << "120.0000" << "am ";
    QTest::newRow("137 edge") << "137.0000" << "nfm";
    QTest::newRow("155") << "155.0000" << "nfm";
    QTest::newRow("200 edge") << "200.0000" << "nfm";
    QTest::newRow("300 military air") << "300.0000" << "am ";
    QTest::newRow("400 edge") << "400.0000" << "nfm";
    // A zero frequency and text that is not a number both fall back to nfm.
    QTest::newRow("empty channel") << "0.0000" << "nfm";
    QTest::newRow("not a number") << "" << "nfm";
}

void TestApfFile::modeByBand()
{
    QFETCH(QString, frequency);
    QFETCH(QString, mode);
    QCOMPARE(ApfModeFor(frequency), mode);
}

void TestApfFile::readsGoodRecords()
{
    const ApfReadResult r = ReadApfText(
        "\" \",\"1\",\"155.1600\",\"nfm\",\"d\",\" \",\"Fire, Dispatch\"\r\n"
        "\" \",\"2\",\"121.5000\",\"am \",\" \",\"l\",\"\"\n"          // LF alone ends a line too
        "\r\n"                                                       // blank lines are no records
        "x, 3 ,460.025,nfm,d,,Police\r"                              // unquoted, CR alone
        "\" \",\"4\",\"851.0125\",\"nfm\",\"\",\" \",\"Last\"");     // no line end at the end
    QCOMPARE(r.error, QString());
    QCOMPARE(r.skipped, 0);
    // Four records and no skipped lines, so the blank line counts neither as a record nor as a bad
    // line.
    QCOMPARE(r.records.size(), 4);
    QCOMPARE(r.records[0].ApfTag, QString("Fire, Dispatch"));
    QCOMPARE(r.records[0].ApfDelay, QString("d"));
    QCOMPARE(r.records[0].ApfLockout, QString(" "));   // a quoted blank keeps its blank
    QCOMPARE(r.records[1].ApfFrequency, QString("121.5000"));
    QCOMPARE(r.records[1].ApfMode, QString("am "));
    // The unquoted line has its blanks around fields dropped (" 3 " reads as "3"), and its
    // frequency 460.025 comes back normalised as 460.0250.
    QCOMPARE(r.records[2].ApfLead, QString("x"));
    QCOMPARE(r.records[2].ApfChannel, QString("3"));
    QCOMPARE(r.records[2].ApfFrequency, QString("460.0250"));
    // An unquoted empty field reads as "", unlike the quoted blank of the first record.
    QCOMPARE(r.records[2].ApfLockout, QString(""));
    QCOMPARE(r.records[3].ApfDelay, QString(""));
    QCOMPARE(r.records[3].ApfTag, QString("Last"));
}

void TestApfFile::badRecords_data()
{
    QTest::addColumn<QByteArray>("line");
    // A record needs exactly seven fields, and a trailing comma adds an empty eighth field, so
    // that line is refused too.
    QTest::newRow("six fields") << QByteArray("\" \",\"1\",\"155.1600\",\"nfm\",\"d\",\" \"");
    QTest::newRow("eight fields") << QByteArray("\" \",\"1\",\"155.1600\",\"nfm\",\"d\",\" \",\"a\",\"b\"");
    QTest::newRow("trailing comma") << QByteArray("\" \",\"1\",\"155.1600\",\"nfm\",\"d\",\" \",\"a\",");
    QTest::newRow("frequency not a number") << QByteArray("\" \",\"1\",\"abc\",\"nfm\",\"d\",\" \",\"a\"");
    QTest::newRow("frequency empty") << QByteArray("\" \",\"1\",\"\",\"nfm\",\"d\",\" \",\"a\"");
    QTest::newRow("frequency negative") << QByteArray("\" \",\"1\",\"-155\",\"nfm\",\"d\",\" \",\"a\"");
    // The frequency field holds at most four digits before the point, so 10000 is out of range
    // while 9999.9999 fits.
    QTest::newRow("frequency past eight digits") << QByteArray("\" \",\"1\",\"10000\",\"nfm\",\"d\",\" \",\"a\"");
    QTest::newRow("quote inside an unquoted field") << QByteArray("\" \",\"1\",\"155.16\",\"nfm\",\"d\",\" \",Joe\"s");
    QTest::newRow("quote inside a quoted field") << QByteArray("\" \",\"1\",\"155.16\",\"nfm\",\"d\",\" \",\"Joe\"s\"");
    QTest::newRow("quote never closed") << QByteArray("\" \",\"1\",\"155.16\",\"nfm\",\"d\",\" \",\"open");
}

void TestApfFile::badRecords()
{
    QFETCH(QByteArray, line);
    // Each bad line is followed by a good one, which checks that a bad record is skipped and
    // counted rather than ending the read with an error.
    const ApfReadResult r = ReadApfText(line + "\r\n\" \",\"2\",\"460.1\",\"nfm\",\" \",\" \",\"Next\"\r\n");
    QCOMPARE(r.error, QString());
    QCOMPARE(r.skipped, 1);
    QCOMPARE(r.records.size(), 1);
    QCOMPARE(r.records[0].ApfTag, QString("Next"));
}

void TestApfFile::badRecordShiftsNothing()
{
    // A line of eight fields between good ones: the good ones read as they stand.
    const ApfReadResult r = ReadApfText("\" \",\"1\",\"150.0\",\"nfm\",\" \",\" \",\"One\"\r\n"
                                        "\" \",\"2\",\"151.0\",\"nfm\",\" \",\" \",\"Two\",\"extra\"\r\n"
                                        "\" \",\"3\",\"152.0\",\"nfm\",\"d\",\"l\",\"Three\"\r\n");
    // Only the eight-field line is dropped; the third line's channel, delay and tag do not slide
    // into other fields.
    QCOMPARE(r.skipped, 1);
    QCOMPARE(r.records.size(), 2);
    QCOMPARE(r.records[1].ApfChannel, QString("3"));
    QCOMPARE(r.records[1].ApfFrequency, QString("152.0000"));
    QCOMPARE(r.records[1].ApfDelay, QString("d"));
    QCOMPARE(r.records[1].ApfTag, QString("Three"));
}

void TestApfFile::normalisesFrequency_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normal");   // "" = refused
    QTest::newRow("short") << "155.1" << "155.1000";
    QTest::newRow("whole") << "46" << "46.0000";
    QTest::newRow("as the grid shows it") << "851.0125" << "851.0125";
    // Four decimals keep 100 Hz steps, so 155.12346 rounds to 155.1235; by the same rounding,
    // 9999.99996 becomes 10000.0000, which no longer fits the field and is refused.
    QTest::newRow("rounded to 100 Hz") << "155.12346" << "155.1235";
    QTest::newRow("blanks around") << " 162.55 " << "162.5500";
    QTest::newRow("leading point") << ".5" << "0.5000";
    QTest::newRow("empty channel") << "0" << "0.0000";
    QTest::newRow("top of the field") << "9999.9999" << "9999.9999";
    QTest::newRow("rounds past the field") << "9999.99996" << "";
    QTest::newRow("letters") << "abc" << "";
    // "1e3" is refused even though it would parse as a floating-point number, because only digits
    // and one point are accepted.
    QTest::newRow("exponent") << "1e3" << "";
    QTest::newRow("two points") << "1.2.3" << "";
    QTest::newRow("many digits") << QString(400, QLatin1Char('9')) << "";
}

void TestApfFile::normalisesFrequency()
{
    QFETCH(QString, text);
    QFETCH(QString, normal);
    // A refused text yields an empty optional, mapped to "" so that it matches the column's
    // convention.
    QCOMPARE(NormaliseApfFrequency(text).value_or(QString()), normal);
}

void TestApfFile::refusesHugeInput()
{
    const QByteArray good = "\" \",\"1\",\"150.0\",\"nfm\",\" \",\" \",\"One\"\r\n";
    // A single line longer than kApfMaxLineBytes fails the whole read with an error and returns no
    // records, even the good line before it, unlike a bad record, which is only skipped.
    const ApfReadResult longLine = ReadApfText(good + "\"" + QByteArray(kApfMaxLineBytes, 'x') + "\"\r\n" + good);
    QVERIFY(!longLine.error.isEmpty());
    QVERIFY(longLine.records.isEmpty());

    // A file past the limit is refused after reading one byte more than the limit.
    const QString path = dir_.filePath("huge.apf");
    QByteArray huge;
    // Stops only once the buffer holds more than kApfMaxFileBytes, so the file is at least one
    // byte past the limit.
    while (huge.size() <= kApfMaxFileBytes)
        huge += good;
    write(path, huge);
    const ApfReadResult r = ReadApfFile(path);
    QCOMPARE(r.error, QString("The file is too large for an APF file (%1 bytes)").arg(huge.size()));
    QVERIFY(r.records.isEmpty());

    // Just under the limit reads in full.
    huge.truncate(kApfMaxFileBytes - kApfMaxFileBytes % good.size());
    write(path, huge);
    const ApfReadResult ok = ReadApfFile(path);
    QCOMPARE(ok.error, QString());
    QCOMPARE(ok.records.size(), huge.size() / good.size());
}

void TestApfFile::missingFile()
{
    const ApfReadResult r = ReadApfFile(dir_.filePath("nowhere.apf"));
    QCOMPARE(r.error, QString("File not found"));
    QVERIFY(r.records.isEmpty());
}

void TestApfFile::appendKeepsWhatTheFileHolds()
{
    const QString path = dir_.filePath("append.apf");
    // Removes the file so that the first append creates it rather than adding to a file left by an
    // earlier run.
    QFile::remove(path);
    QString error;
    QVERIFY(AppendApfRecords(path, {record("1", "155.1600", "nfm", " ", " ", "A")}, &error));
    QVERIFY(AppendApfRecords(path, {record("2", "121.5000", "am ", "d", "l", "B")}, &error));
    // The appended bytes are exactly the lines ApfLine produces, one after another, with no
    // header.
    QCOMPARE(readAll(path), ApfLine(record("1", "155.1600", "nfm", " ", " ", "A"))
                                + ApfLine(record("2", "121.5000", "am ", "d", "l", "B")));

    // A last line without its line end gets one, so the records stay apart.
    const QByteArray unended = "\" \",\"7\",\"460.0000\",\"nfm\",\" \",\" \",\"Other program\"";
    write(path, unended);
    QVERIFY(AppendApfRecords(path, {record("8", "462.0000", "nfm", " ", " ", "C")}, &error));
    // The CR LF is inserted once, before the new line, and the old text is kept byte for byte.
    QCOMPARE(readAll(path), unended + "\r\n" + ApfLine(record("8", "462.0000", "nfm", " ", " ", "C")));
    const ApfReadResult back = ReadApfFile(path);
    QCOMPARE(back.skipped, 0);
    QCOMPARE(back.records.size(), 2);

    // Nothing to append still creates the file.
    const QString fresh = dir_.filePath("fresh.apf");
    // An empty record list still succeeds and leaves an empty file.
    QVERIFY(AppendApfRecords(fresh, {}, &error));
    QVERIFY(QFile::exists(fresh));
    QCOMPARE(readAll(fresh), QByteArray());
}

void TestApfFile::appendToUnwritablePathFails()
{
    QString error;
    // Missing parent folders are not created: the call returns false and fills in the error text.
    QVERIFY(!AppendApfRecords(dir_.filePath("no/such/folder/x.apf"), {record("1", "1.0", "nfm", " ", " ", "")}, &error));
    QVERIFY(!error.isEmpty());
}

KELMORA_TEST_MAIN(TestApfFile)
#include "test_apffile.moc"
