// Searchlist.txt as a file: reading good and damaged files, writing records
// both consoles can read, rewrites that lose nothing, and refused names.
#include "files/searchfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each slot is one Qt Test case; a slot ending in _data fills the table of rows that the slot of
// the same name without the suffix reads with QFETCH, once per row.
class TestSearchFile : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void limits_data();
    void limits();
    void storableNames_data();
    void storableNames();
    void rewriteRenumbersAndKeepsDamagedLines();
    void manyRecordsSurviveADelete();
    void appendAfterALastLineWithoutLineEnd();
    void readAndWriteFiles();
    void oversizedFileIsNotRead();
};

namespace {
// Reduces records to their names in order, so one QCOMPARE checks both which records survived and
// their order.
QStringList names(const QList<SavedSearch>& records)
{
    QStringList out;
    for (const SavedSearch& r : records)
        out << r.name;
    return out;
}
} // namespace

void TestSearchFile::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<double>>("limits");   // lower, upper of each record
    // The number of lines parse counted as damaged; such lines are skipped and do not fail the
    // whole file.
    QTest::addColumn<int>("damaged");

    // The form the tests expect: index, lower limit, upper limit, quoted name, CR LF after each
    // record.
    QTest::newRow("as written") << QByteArray("0,146.52,148,\"Two metres\"\r\n1,29,956,\"All\"\r\n")
                                << QStringList{"Two metres", "All"} << QList<double>{146.52, 148, 29, 956} << 0;
    QTest::newRow("line feeds, no last line end") << QByteArray("0,1,2,\"a\"\n1,3,4,\"b\"")
                                                  << QStringList{"a", "b"} << QList<double>{1, 2, 3, 4} << 0;
    QTest::newRow("comma inside the name") << QByteArray("0,146,148,\"Fire, county\"\r\n")
                                           << QStringList{"Fire, county"} << QList<double>{146, 148} << 0;
    QTest::newRow("blanks around fields") << QByteArray(" 0 , 146.5 ,\t148 , \"x\" \r\n")
                                          << QStringList{"x"} << QList<double>{146.5, 148} << 0;
    // "+0" is taken as an index, "-.5" reads as -0.5 and "5." as 5, so a leading sign and a point
    // with digits on one side only are enough.
    QTest::newRow("signs and bare points") << QByteArray("+0,-.5,5.,\"x\"\r\n")
                                           << QStringList{"x"} << QList<double>{-0.5, 5} << 0;
    QTest::newRow("empty name") << QByteArray("0,1,2,\"\"\r\n") << QStringList{""} << QList<double>{1, 2} << 0;
    QTest::newRow("blank lines are dropped") << QByteArray("\r\n0,1,2,\"a\"\r\n   \r\n\r\n")
                                             << QStringList{"a"} << QList<double>{1, 2} << 0;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF" "0,1,2,\"a\"\r\n")
                                     << QStringList{"a"} << QList<double>{1, 2} << 0;
    QTest::newRow("utf-8 name") << QByteArray("0,1,2,\"Caf\xC3\xA9\"\r\n") << QStringList{"Caf\u00e9"}
                                << QList<double>{1, 2} << 0;
    // A lone 0xE9 is not valid UTF-8, so this row requires the name to come out as a Latin-1
    // reading of the bytes rather than as a replacement character.
    QTest::newRow("latin-1 name from older software") << QByteArray("0,1,2,\"Caf\xE9\"\r\n")
                                                      << QStringList{"Caf\u00e9"} << QList<double>{1, 2} << 0;
    // The 7 in the file is not kept; parse checks that each record's index equals its position.
    QTest::newRow("index not matching the position") << QByteArray("7,1,2,\"a\"\r\n")
                                                      << QStringList{"a"} << QList<double>{1, 2} << 0;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QList<double>{} << 0;

    // Damaged lines are skipped; the good records around them stay.
    QTest::newRow("limit not a number") << QByteArray("0,abc,148,\"x\"\r\n1,1,2,\"good\"\r\n")
                                        << QStringList{"good"} << QList<double>{1, 2} << 1;
    QTest::newRow("sign without digits") << QByteArray("0,-,148,\"x\"\r\n") << QStringList{} << QList<double>{} << 1;
    QTest::newRow("blank inside a number") << QByteArray("0,14 6,148,\"x\"\r\n") << QStringList{} << QList<double>{} << 1;
    // A 1 followed by 400 zeros is beyond the range of a double, so the line counts as damaged
    // instead of reading as infinity.
    QTest::newRow("too large a number") << QByteArray("0,1" + QByteArray(400, '0') + ",148,\"x\"\r\n")
                                        << QStringList{} << QList<double>{} << 1;
    // An exponent is refused even when the value would fit, which matches the limits test writing
    // large values in full digits.
    QTest::newRow("limit with exponent") << QByteArray("0,1e2,148,\"x\"\r\n") << QStringList{} << QList<double>{} << 1;
    QTest::newRow("name without quotes") << QByteArray("0,1,2,x\r\n") << QStringList{} << QList<double>{} << 1;
    QTest::newRow("name not closed") << QByteArray("0,1,2,\"x\r\n") << QStringList{} << QList<double>{} << 1;
    // The quote in the middle damages only its own line; the next line still yields "c" with
    // limits 3 and 4.
    QTest::newRow("double quote inside the name") << QByteArray("0,1,2,\"a\"b\"\r\n1,3,4,\"c\"\r\n")
                                                  << QStringList{"c"} << QList<double>{3, 4} << 1;
    QTest::newRow("text after the name") << QByteArray("0,1,2,\"a\" x\r\n") << QStringList{} << QList<double>{} << 1;
    QTest::newRow("control character in the name") << QByteArray("0,1,2,\"a\tb\"\r\n")
                                                   << QStringList{} << QList<double>{} << 1;
    QTest::newRow("lone carriage return in the line") << QByteArray("0,1,2,\"a\rb\"\r\n")
                                                      << QStringList{} << QList<double>{} << 1;
    // Three damaged lines: the first has three fields, "0" has one, and ",,," has four fields, all
    // empty.
    QTest::newRow("too few fields") << QByteArray("0,1,\"a\"\r\n0\r\n,,,\r\n")
                                    << QStringList{} << QList<double>{} << 3;
    // The explicit length of 8 is needed because the literal starts with a NUL byte, which would
    // otherwise give an empty QByteArray.
    QTest::newRow("binary junk") << QByteArray("\x00\xff,\x01\x02\"\r\n", 8) << QStringList{} << QList<double>{} << 1;
}

void TestSearchFile::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(QList<double>, limits);
    QFETCH(int, damaged);

    const SearchListFile file = SearchListFile::parse(bytes);
    const QList<SavedSearch> records = file.records();
    QCOMPARE(::names(records), names);
    QCOMPARE(file.recordCount(), names.size());
    QCOMPARE(file.damagedLines(), damaged);
    // limits holds lower and upper for all records in one flat list, so record i's pair is at 2i
    // and 2i+1.
    for (int i = 0; i < records.size(); ++i) {
        QCOMPARE(records[i].index, i);   // the position, whatever the file said
        QCOMPARE(records[i].lower, limits[2 * i]);
        QCOMPARE(records[i].upper, limits[2 * i + 1]);
    }
}

void TestSearchFile::limits_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("whole MHz") << 147.0 << "147";
    QTest::newRow("two decimals") << 146.52 << "146.52";
    QTest::newRow("four decimals kept") << 148.005 << "148.005";
    // 146.52004 rounds to the nearest 0.0001, which is 146.5200, and trailing zeros are not
    // written, so the text is "146.52".
    QTest::newRow("rounded to 100 Hz") << 146.52004 << "146.52";
    QTest::newRow("rounded up to 100 Hz") << 146.51996 << "146.52";
    QTest::newRow("below one") << 0.5 << "0.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative") << -5.25 << "-5.25";
    // Written in full digits, because the parser refuses exponents and the record must read back.
    QTest::newRow("large, no exponent") << 1e20 << "100000000000000000000";
}

void TestSearchFile::limits()
{
    QFETCH(double, typed);
    QFETCH(QString, written);
    // The test rounds first and formats the rounded value, so it checks both rounding and
    // formatting.
    const double stored = RoundSearchLimit(typed);
    QCOMPARE(FormatSearchLimit(stored), written);

    // The record line reads back to the same numbers.
    SavedSearch r{0, stored, stored, QStringLiteral("n")};
    const QByteArray line = FormatSearchRecord(r);
    // Both limits of the record are the same stored value, so one expected string covers both
    // fields.
    QCOMPARE(line, "0," + written.toLatin1() + "," + written.toLatin1() + ",\"n\"\r\n");
    // chopped(2) removes the CR LF, because ParseSearchRecord is given a single line without its
    // ending.
    const std::optional<SavedSearch> back = ParseSearchRecord(line.chopped(2));
    QVERIFY(back);
    QCOMPARE(back->lower, stored);
    QCOMPARE(back->upper, stored);
}

void TestSearchFile::storableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("storable");
    QTest::newRow("plain") << "Two metres" << true;
    QTest::newRow("comma") << "Fire, county" << true;
    QTest::newRow("accents") << "Caf\u00e9" << true;
    // A character beyond the first plane is held in the QString as a surrogate pair, and it must
    // still be accepted and read back.
    QTest::newRow("beyond the first plane") << QString::fromUtf8("Air \xF0\x9F\x9B\xA9") << true;
    QTest::newRow("double quote") << "The \"big\" one" << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("line feed") << "a\nb" << false;
    QTest::newRow("carriage return") << "a\rb" << false;
    QTest::newRow("line separator") << "a\u2028b" << false;
    // A high surrogate followed by an ordinary letter, with no low surrogate to pair with it.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x" << false;
}

void TestSearchFile::storableNames()
{
    QFETCH(QString, name);
    QFETCH(bool, storable);
    QCOMPARE(StorableSearchName(name), storable);
    // Only storable names are written and read back; for refused names nothing is checked about
    // what FormatSearchRecord produces.
    if (storable) {
        const std::optional<SavedSearch> back = ParseSearchRecord(FormatSearchRecord({0, 1, 2, name}).chopped(2));
        QVERIFY(back);
        QCOMPARE(back->name, name);
    }
}

void TestSearchFile::rewriteRenumbersAndKeepsDamagedLines()
{
    // Four lines, of which the second is damaged, so the file has three records.
    SearchListFile file = SearchListFile::parse("0,1,2,\"a\"\r\n"
                                                "garbage that is no record\r\n"
                                                "1,3,4,\"b\"\r\n"
                                                "2,5,6,\"b\"\r\n");
    QCOMPARE(names(file.records()), (QStringList{"a", "b", "b"}));
    // removeRecord takes a record position, not a line number, so position 1 is the first "b".
    QVERIFY(file.removeRecord(1));   // the first "b" only
    // Only two records are left after the first removal, so position 2 no longer exists and the
    // call returns false.
    QVERIFY(!file.removeRecord(2));
    // The damaged line keeps its place, and the last record is renumbered from 2 to 1.
    QCOMPARE(file.text(), QByteArray("0,1,2,\"a\"\r\n"
                                     "garbage that is no record\r\n"
                                     "1,5,6,\"b\"\r\n"));
    // The index 99 that is passed in is ignored; the appended record takes the next position, 2.
    file.append({99, 7, 8, QStringLiteral("c")});
    QCOMPARE(file.records().last().index, 2);
    QVERIFY(file.text().endsWith("2,7,8,\"c\"\r\n"));
}

void TestSearchFile::manyRecordsSurviveADelete()
{
    QByteArray bytes;
    // Each line is "i,146,148,\"si\"", so a name shows the record's original position.
    for (int i = 0; i < 500; ++i)
        bytes += QByteArray::number(i) + ",146,148,\"s" + QByteArray::number(i) + "\"\r\n";
    SearchListFile file = SearchListFile::parse(bytes);
    QCOMPARE(file.recordCount(), 500);
    // Removes "s250"; reparsing the rewritten text checks that the records after it shifted down
    // by one and were renumbered.
    QVERIFY(file.removeRecord(250));
    const QList<SavedSearch> after = SearchListFile::parse(file.text()).records();
    QCOMPARE(after.size(), 499);
    QCOMPARE(after[249].name, QString("s249"));
    QCOMPARE(after[250].name, QString("s251"));
    QCOMPARE(after[498].name, QString("s499"));
    QCOMPARE(after[498].index, 498);
}

void TestSearchFile::appendAfterALastLineWithoutLineEnd()
{
    // The only line has no line end, so append must add a CR LF before it writes the new record.
    SearchListFile file = SearchListFile::parse("0,1,2,\"a\"");
    file.append({0, 3, 4, QStringLiteral("b")});
    QCOMPARE(file.text(), QByteArray("0,1,2,\"a\"\r\n1,3,4,\"b\"\r\n"));
}

void TestSearchFile::readAndWriteFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Searchlist.txt");
    QString error;
    // The file does not exist yet, so the read must fail and give a reason.
    QVERIFY(!ReadSearchListFile(path, &error));
    QVERIFY(!error.isEmpty());

    SearchListFile file = SearchListFile::parse("0,1,2,\"a\"\r\n");
    // Given index 0, the record is written with index 1, after the parsed record.
    file.append({0, 146.52, 148.005, QStringLiteral("Two metres")});
    QVERIFY(WriteSearchListFile(path, file, &error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("0,1,2,\"a\"\r\n1,146.52,148.005,\"Two metres\"\r\n"));
    f.close();
    // Only the file itself: the temporary it was written through is gone.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Searchlist.txt"});

    const std::optional<SearchListFile> back = ReadSearchListFile(path, &error);
    QVERIFY(back);
    QCOMPARE(names(back->records()), (QStringList{"a", "Two metres"}));

    // A place that cannot take the file: refused with a reason, nothing written.
    error.clear();
    // The parent folder does not exist; the write must fail without creating it.
    QVERIFY(!WriteSearchListFile(dir.filePath("missing/Searchlist.txt"), file, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("missing")));
}

void TestSearchFile::oversizedFileIsNotRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Searchlist.txt");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // resize extends the empty file with zero bytes to one byte past kSearchListMaxBytes, and the
    // error text must name the size as the reason.
    QVERIFY(f.resize(kSearchListMaxBytes + 1));
    f.close();
    QString error;
    QVERIFY(!ReadSearchListFile(path, &error));
    QVERIFY2(error.startsWith("The file is too large for the search list"), qPrintable(error));
}

// Builds a main that runs the test with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestSearchFile)
#include "test_searchfile.moc"
