// The small replies the ticks cut apart: talkgroup slot, ID lines and the
// ID as the display shows it, as each scanner sends them.
#include "support/testmain.h"

#include "console/tickreplies.h"

#include <QObject>
#include <QTest>

using namespace TickReplies;

namespace {
QString orNone(const std::optional<QString>& v)
{
    return v ? *v : QStringLiteral("<none>");
}
} // namespace

class TestTickReplies : public QObject {
    Q_OBJECT
private slots:
    void idChannel_data();
    void idChannel();
    void idLines_data();
    void idLines();
    void idDisplayText_data();
    void idDisplayText();
};

// In an "IC" reply the list letter is the fourth character and the slot digit the fifth, where 0
// or a non-digit means slot 10. The ID runs from the seventh character, with the BC245XLT's 0xFE
// characters turned into dashes. "NG" has no letter and no ID but still gives slot 10.
void TestTickReplies::idChannel_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("id");
    QTest::newRow("slot 3") << "IC A3 001234" << "A" << "3" << "001234";
    QTest::newRow("slot 0 is 10") << "IC J0 012345" << "J" << "10" << "012345";
    QTest::newRow("no digit: 10") << "IC BX 012345" << "B" << "10" << "012345";
    QTest::newRow("BC245XLT dash") << QString::fromLatin1("IC C5 01\xfe" "12\xfe") << "C" << "5" << "01-12-";
    QTest::newRow("NG") << "NG" << "" << "10" << "";
}

void TestTickReplies::idChannel()
{
    QFETCH(QString, reply);
    QFETCH(QString, letter);
    QFETCH(QString, slot);
    QFETCH(QString, id);
    QCOMPARE(IdListLetter(reply), letter);
    QCOMPARE(IdSlotText(reply), slot);
    QCOMPARE(IdChannelId(reply), id);
}

// For "IDN" replies the ID is characters 9 to 14, and an E in it or a shorter line gives none. The
// BC895XLT line must begin "IDNS". The BC245XLT "ID  " line yields its remaining seven characters,
// except for the no-talkgroup form E------.
void TestTickReplies::idLines_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("id");
    QTest::newRow("IDN with an ID") << "IDN" << "IDN F014001234" << "001234";
    QTest::newRow("IDN with an E") << "IDN" << "IDN FE14001234" << "<none>";
    QTest::newRow("IDN too short") << "IDN" << "IDN F014" << "<none>";
    QTest::newRow("BC895XLT report") << "895" << "IDNS 012345" << "012345";
    QTest::newRow("BC895XLT other line") << "895" << "ID  012345" << "<none>";
    QTest::newRow("BC245XLT report") << "245" << "ID  0012345" << "0012345";
    QTest::newRow("BC245XLT no talkgroup") << "245" << "ID  E------" << "<none>";
    QTest::newRow("BC245XLT other line") << "245" << "MD09" << "<none>";
}

void TestTickReplies::idLines()
{
    QFETCH(QString, reader);
    QFETCH(QString, line);
    QFETCH(QString, id);
    // The reader column picks which of the three functions reads the line.
    const std::optional<QString> got = reader == "IDN" ? IdReportId(line)
        : reader == "895"                             ? Bc895UnaskedId(line)
                                                      : Bc245UnaskedId(line);
    QCOMPARE(orNone(got), id);
}

// Under "#####0" an all-zero ID still shows one 0, while under "######" it shows nothing. An ID
// holding dashes is shown as received. One that is neither a number nor has a dash, like 0x1234,
// gives no text.
void TestTickReplies::idDisplayText_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("shown");
    QTest::newRow("report loop") << "001234" << "#####0" << "1234";
    QTest::newRow("zeros in the report loop") << "000000" << "#####0" << "0";
    QTest::newRow("zeros in the ID display") << "000000" << "######" << "";
    QTest::newRow("with a dash") << "01-12-" << "######" << "01-12-";
    QTest::newRow("no number") << "0x1234" << "######" << "<none>";
}

void TestTickReplies::idDisplayText()
{
    QFETCH(QString, id);
    QFETCH(QString, pattern);
    QFETCH(QString, shown);
    QCOMPARE(orNone(IdDisplayText(id, pattern)), shown);
}

KELMORA_TEST_MAIN(TestTickReplies)
#include "test_tickreplies.moc"
