// The talkgroup IDs of the trunk displays: the ID fields of replies and
// unasked lines, the display texts, both ID forms through the bit strings,
// the system type words, and the trunked hit list's matching.
#include "support/testmain.h"

#include "console/trunkhits.h"
#include "console/trunkids.h"
#include "link/textrules.h"

#include <QListWidget>
#include <functional>

using namespace TrunkIds;

// A change made to a hit list.
using ListChange = std::function<void(QListWidget&)>;
// QTest columns need a declared metatype, so this lets each data row carry one change as a
// std::function.
Q_DECLARE_METATYPE(ListChange)

class TestTrunkIds : public QObject {
    Q_OBJECT
private slots:
    void bc895Ids_data();
    void bc895Ids();
    void bc245IdLines_data();
    void bc245IdLines();
    void displayText_data();
    void displayText();
    void slotText_data();
    void slotText();
    void conversion_data();
    void conversion();
    void everyIdRoundTrips();
    void noConversion_data();
    void noConversion();
    void systemTypeNames_data();
    void systemTypeNames();
    void hitListMatchesTheIdFieldExactly();
    void hitListFollowsEveryChange_data();
    void hitListFollowsEveryChange();
    void hitLineMadeOnlyWhenAdded();
    void hitLinesLayout();
};

// The BC895XLT's "IDN" reply carries its ID at characters 9 to 14 and gives none if an E stands in
// it, if it reads NONE, or if it is too short; a dash passes. An unasked line gives an ID only
// when its fourth character is S, the ID then standing at characters 6 to 11.
void TestTrunkIds::bc895Ids_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unasked");   // a line sent unasked, else an "IDN" reply
    QTest::addColumn<QString>("id");     // "<none>" for no ID
    QTest::newRow("IDN: 9-14") << "IDN ID: 001234" << false << "001234";
    QTest::newRow("IDN with an E anywhere") << "IDN ID: 0E1234" << false << "<none>";
    QTest::newRow("IDN none") << "IDN ID: NONE" << false << "<none>";
    QTest::newRow("IDN too short") << "IDN ID:" << false << "<none>";
    QTest::newRow("IDN holding a dash") << "IDN ID: 12-345" << false << "12-345";
    QTest::newRow("line marked S: 6-11") << "ID S 001234" << true << "001234";
    QTest::newRow("line not marked S") << "ID N 001234" << true << "<none>";
    QTest::newRow("no line") << "" << true << "<none>";
}

void TestTrunkIds::bc895Ids()
{
    QFETCH(QString, text);
    QFETCH(bool, unasked);
    QFETCH(QString, id);
    const std::optional<QString> got = unasked ? UnsolicitedId(text) : ReportedId(text);
    QCOMPARE(got.value_or("<none>"), id);
}

// IsIdLine needs the exact upper-case "ID: " start. IdLineId, however, takes everything from the
// fifth character without checking that start, so the lower-case line still gives 001234. Trailing
// blanks stay, and the scanner's dash character becomes "-". Only the NONE form counts as no
// talkgroup.
void TestTrunkIds::bc245IdLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("idLine");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("none");
    QTest::newRow("decimal") << "ID: 001234 " << true << "001234 " << false;
    QTest::newRow("AFS with the scanner's dash") << QString("ID: 09") + QChar(0xFE) + "102 " << true << "09-102 " << false;
    QTest::newRow("no talkgroup") << "ID: NONE" << true << "NONE" << true;
    QTest::newRow("another line") << "OK" << false << "" << false;
    QTest::newRow("lower case") << "id: 001234" << false << "001234" << false;
}

void TestTrunkIds::bc245IdLines()
{
    QFETCH(QString, line);
    QFETCH(bool, idLine);
    QFETCH(QString, id);
    QFETCH(bool, none);
    QCOMPARE(IsIdLine(line), idLine);
    QCOMPARE(IdLineId(line), id);
    QCOMPARE(IdLineHasNoTalkgroup(line), none);
}

// DisplayText trims blanks and drops leading zeros; the two patterns differ only on an all-zero
// ID, where "#####0" keeps one 0 and "######" shows nothing. Text that is not a plain number, AFS
// or otherwise, comes back as received.
void TestTrunkIds::displayText_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("loop");   // "#####0"
    QTest::addColumn<QString>("list");   // "######"
    QTest::newRow("leading zeros go") << "001234" << "1234" << "1234";
    QTest::newRow("zeros only") << "000000" << "0" << "";
    QTest::newRow("AFS as received") << "09-102" << "09-102" << "09-102";
    QTest::newRow("no number as received") << "12ab56" << "12ab56" << "12ab56";
    QTest::newRow("blanks around") << " 001234 " << "1234" << "1234";
}

void TestTrunkIds::displayText()
{
    QFETCH(QString, id);
    QFETCH(QString, loop);
    QFETCH(QString, list);
    QCOMPARE(DisplayText(id, "#####0"), loop);
    QCOMPARE(DisplayText(id, "######"), list);
}

// The slot is the fifth character; 0, a non-digit, or a reply too short to have one all mean slot
// 10.
void TestTrunkIds::slotText_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("slot");
    QTest::newRow("1") << "IC A1 001234" << "1";
    QTest::newRow("9") << "IC J9 001234" << "9";
    QTest::newRow("0 is slot 10") << "IC A0 001234" << "10";
    QTest::newRow("no digit: 10") << "IC AX 001234" << "10";
    QTest::newRow("too short: 10") << "IC A" << "10";
}

void TestTrunkIds::slotText()
{
    QFETCH(QString, reply);
    QFETCH(QString, slot);
    QCOMPARE(SlotText(reply), slot);
}

// FromDecimal splits the 11 bits into 4, 4 and 3 for agency, fleet and subfleet. Traced for 1234:
// 10011010010 gives 1001, 1010 and 010, so 9, 10 and 2, written "09-102" with the prefix "09-10-".
// FromAfs goes back to six decimal digits, with the prefix XXXX in each row.
void TestTrunkIds::conversion_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("afs");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("1234 is 09-102") << "1234" << "09-102" << "09-10-";
    QTest::newRow("300 is 02-054") << "300" << "02-054" << "02-05-";
    QTest::newRow("0") << "000000" << "00-000" << "00-00-";
    QTest::newRow("2047") << "2047" << "15-157" << "15-15-";
    QTest::newRow("1024") << "001024" << "08-000" << "08-00-";
}

void TestTrunkIds::conversion()
{
    QFETCH(QString, decimal);
    QFETCH(QString, afs);
    QFETCH(QString, prefix);
    const OtherForms fromDecimal = FromDecimal(decimal);
    QCOMPARE(fromDecimal.other, afs);
    QCOMPARE(fromDecimal.prefix, prefix);
    const OtherForms fromAfs = FromAfs(afs);
    // The decimal column is padded to six digits through ToNumber and Format, since rows like
    // "1234" are written short.
    QCOMPARE(fromAfs.other, Format(ToNumber(decimal).value(), "000000"));
    QCOMPARE(fromAfs.prefix, QString("XXXX"));
}

void TestTrunkIds::everyIdRoundTrips()
{
    // Every 11-bit talkgroup goes to the other form and back unchanged.
    for (int n = 0; n <= 2047; ++n) {
        // Format with "000000" gives the same six-digit form FromAfs returns, so the strings
        // compare directly.
        const QString decimal = Format(n, "000000");
        const QString afs = FromDecimal(decimal).other;
        // For each of the 2048 values the AFS form is six characters: two digits, a dash and three
        // digits.
        QCOMPARE(afs.size(), 6);
        QCOMPARE(FromAfs(afs).other, decimal);
    }
}

// When a conversion cannot be made, both the other form and the prefix come back empty. This
// happens for a decimal ID past 2047, one that is not a number, or one that is empty, and for an
// AFS ID with agency or fleet 16, subfleet 8 or a missing digit. The no-talkgroup text fails in
// either mode.
void TestTrunkIds::noConversion_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("decimal");
    QTest::newRow("2048 is past 11 bits") << "2048" << true;
    QTest::newRow("not a number") << "12ab" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("AFS text in decimal mode") << "09-102" << true;
    QTest::newRow("no talkgroup") << "- -   - - -" << true;
    QTest::newRow("agency 16") << "16-000" << false;
    QTest::newRow("fleet 16") << "00-160" << false;
    QTest::newRow("subfleet 8") << "00-008" << false;
    QTest::newRow("AFS too short") << "09-10" << false;
    QTest::newRow("no talkgroup, AFS mode") << "- -   - - -" << false;
}

void TestTrunkIds::noConversion()
{
    QFETCH(QString, id);
    QFETCH(bool, decimal);
    const OtherForms f = decimal ? FromDecimal(id) : FromAfs(id);
    QCOMPARE(f.other, QString());
    QCOMPARE(f.prefix, QString());
}

// TrunkTypeName pads the shown name with blanks to eleven characters and shows TYPE1 as E1. A word
// with a trailing blank, or an empty one, gives an empty name.
void TestTrunkIds::systemTypeNames_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("shown");
    QTest::newRow("TYPE1") << "TYPE1" << "E1         ";
    QTest::newRow("E2-800") << "E2-800" << "E2-800     ";
    // The system type dialog names this type "E2-900"; so does the display.
    QTest::newRow("E2-900 shows itself") << "E2-900" << "E2-900     ";
    QTest::newRow("E2-VHF") << "E2-VHF" << "E2-VHF     ";
    QTest::newRow("E2-UHF") << "E2-UHF" << "E2-UHF     ";
    QTest::newRow("EDACS") << "EDACS" << "EDACS      ";
    QTest::newRow("trailing blank") << "EDACS " << "";
    QTest::newRow("empty") << "" << "";
}

void TestTrunkIds::systemTypeNames()
{
    QFETCH(QString, word);
    QFETCH(QString, shown);
    QCOMPARE(TrunkTypeName(word), shown);
}

namespace {
// Logs a line made beforehand.
bool logLine(QListWidget* list, const QString& id, const QString& line)
{
    // Log takes a function that makes the line rather than the line itself; here the line is built
    // beforehand and the function just hands it back.
    return TrunkHits::Log(list, id, [&line] { return line; });
}
} // namespace

void TestTrunkIds::hitListMatchesTheIdFieldExactly()
{
    QListWidget list;
    // The digits of a short ID stand in the date and the tag of another line.
    list.addItem("1234 - 05/05/2025 15:55:05 Bank: 1 (Unit 5)");
    // Listed compares the whole ID field before " - ", not a search through the line: 5 occurs
    // only in the date and the tag, and 123 is only the start of 1234.
    QVERIFY(TrunkHits::Listed(&list, "1234"));
    QVERIFY(!TrunkHits::Listed(&list, "5"));
    QVERIFY(!TrunkHits::Listed(&list, "123"));
    // Log returns false when it added a line and true when the ID was already listed, so the
    // second call finds the line the first one added.
    QVERIFY(!logLine(&list, "5", TrunkHits::Bc245Entry("5", 1, "")));
    QCOMPARE(list.count(), 2);
    QVERIFY(logLine(&list, "5", TrunkHits::Bc245Entry("5", 1, "")));
    QCOMPARE(list.count(), 2);

    // No talkgroup is never logged.
    for (const QString& none : {QString(), QString("      "), kNoTalkgroup}) {
        // For no talkgroup Log returns false yet adds nothing, so only the unchanged count tells
        // this apart from an added line.
        QVERIFY(!logLine(&list, none, TrunkHits::Bc245Entry(none, 1, "")));
        QCOMPARE(list.count(), 2);
    }
}

namespace {
// Builds a hit line in the layout Listed reads: the ID, then " - ", then a date and time.
QString hitLine(const QString& id)
{
    return id + " - 01/01/2025 10:00:00 ";
}
} // namespace

void TestTrunkIds::hitListFollowsEveryChange_data()
{
    // A change made to the list after a talkgroup was looked up, other than
    // a line logged: the next look-up must see the list as it now stands.
    QTest::addColumn<ListChange>("change");
    QTest::addColumn<QStringList>("listed");   // of 001111, 002222, 003333, 004444
    QTest::newRow("nothing") << ListChange([](QListWidget&) {})
                             << QStringList{"001111", "002222"};
    QTest::newRow("Clear List") << ListChange([](QListWidget& l) { l.clear(); })
                                << QStringList{};
    QTest::newRow("a line added") << ListChange([](QListWidget& l) {
        l.addItem(hitLine("003333"));
    }) << QStringList{"001111", "002222", "003333"};
    QTest::newRow("a line put in between") << ListChange([](QListWidget& l) {
        l.insertItem(1, hitLine("004444"));
    }) << QStringList{"001111", "002222", "004444"};
    QTest::newRow("a line taken out") << ListChange([](QListWidget& l) {
        delete l.takeItem(0);
    }) << QStringList{"002222"};
    QTest::newRow("a line rewritten") << ListChange([](QListWidget& l) {
        l.item(1)->setText(hitLine("003333"));
    }) << QStringList{"001111", "003333"};
    // Sorting downwards puts 000001 last, and taking it out leaves the same IDs in a new order.
    QTest::newRow("lines sorted") << ListChange([](QListWidget& l) {
        l.addItem(hitLine("000001"));
        l.sortItems(Qt::DescendingOrder);
        delete l.takeItem(l.count() - 1);
    }) << QStringList{"001111", "002222"};
    // After the clear, the one logged line is the only one left, so 004444 alone is listed.
    QTest::newRow("cleared, then logged anew") << ListChange([](QListWidget& l) {
        l.clear();
        logLine(&l, "004444", hitLine("004444"));
    }) << QStringList{"004444"};
}

void TestTrunkIds::hitListFollowsEveryChange()
{
    QFETCH(ListChange, change);
    QFETCH(QStringList, listed);
    QListWidget list;
    // Both first calls add a line, and a lookup of 001111 is made before the change, so each row's
    // change follows a lookup.
    QVERIFY(!logLine(&list, "001111", hitLine("001111")));
    QVERIFY(!logLine(&list, "002222", hitLine("002222")));
    QVERIFY(TrunkHits::Listed(&list, "001111"));
    change(list);
    for (const QString id : {"001111", "002222", "003333", "004444"})
        QVERIFY2(TrunkHits::Listed(&list, id) == listed.contains(id), qPrintable(id));
    // Logging follows the same answer: a talkgroup listed is not added again.
    const int before = list.count();
    for (const QString id : {"001111", "002222", "003333", "004444"})
        QCOMPARE(logLine(&list, id, hitLine(id)), listed.contains(id));
    // Each ID not listed adds one line, so the four logs add 4 less the number listed; in the
    // "nothing" row that is 2.
    QCOMPARE(list.count(), before + 4 - int(listed.size()));
}

void TestTrunkIds::hitLineMadeOnlyWhenAdded()
{
    QListWidget list;
    int made = 0;
    // Counts the calls of the line-making function.
    const auto entry = [&] {
        ++made;
        return TrunkHits::Bc895Entry("001234", "");
    };
    QVERIFY(!TrunkHits::Log(&list, "001234", entry));
    QCOMPARE(made, 1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(TrunkHits::Log(&list, "001234", entry));
    QVERIFY(!TrunkHits::Log(&list, kNoTalkgroup, entry));
    // Three further logs of the listed ID and one of no talkgroup never call the function, so it
    // ran once, for the only added line.
    QCOMPARE(made, 1);
    QCOMPARE(list.count(), 1);
}

void TestTrunkIds::hitLinesLayout()
{
    // A BC895XLT line ends in its tag after a blank, or in the blank alone; the BC245XLT line puts
    // "Bank:" and the bank number before its tag.
    const QString bc895 = TrunkHits::Bc895Entry("001234", "");
    QVERIFY(bc895.startsWith("001234 - "));
    QVERIFY(bc895.endsWith(' '));   // no tag: the line ends in the blank
    QVERIFY(TrunkHits::Bc895Entry("001234", "(Fire)").endsWith(" (Fire)"));
    const QString bc245 = TrunkHits::Bc245Entry("09-102", 3, "(Fire)");
    QVERIFY(bc245.startsWith("09-102 - "));
    QVERIFY(bc245.endsWith(" Bank: 3 (Fire)"));
    // IdField reads the ID field back out of a finished line, dash included.
    QCOMPARE(TrunkHits::IdField(bc245), QString("09-102"));
}

KELMORA_TEST_MAIN(TestTrunkIds)
#include "test_trunk_ids.moc"
