// The text rules and talkgroup bit strings the program reads replies with.
#include "link/module1.h"
#include "link/textrules.h"

#include <QTest>
#include <stdexcept>

class TestTextRules : public QObject {
    Q_OBJECT
private slots:
    void mid_data();
    void mid();
    void toNumber_data();
    void toNumber();
    void format_data();
    void format();
    void shortestDecimal_data();
    void shortestDecimal();
    void toBinaryString_data();
    void toBinaryString();
    void afsRoundTrip();
    void binaryToIntegerFailsOnBadText_data();
    void binaryToIntegerFailsOnBadText();
    void bitsToValue_data();
    void bitsToValue();
};

// Mid counts positions from 1. In the identity reply, start 3 lands on the blank after "SI" and
// start 24 on "105", the last three of its 26 characters. A length running past the end gives only
// what is there, and a length of -1 takes the rest.
void TestTextRules::mid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("len");
    QTest::addColumn<QString>("expected");
    QTest::newRow("identity model") << "SI BC245XLT,0123456789,105" << 3 << 9 << " BC245XLT";
    QTest::newRow("firmware") << "SI BC245XLT,0123456789,105" << 24 << 3 << "105";
    QTest::newRow("past the end gives what is there") << "MD0" << 2 << 5 << "D0";
    QTest::newRow("start past the end") << "MD" << 4 << 3 << "";
    QTest::newRow("empty") << "" << 1 << 3 << "";
    QTest::newRow("to the end") << "SB ACE" << 4 << -1 << "ACE";
}

void TestTextRules::mid()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, len);
    QFETCH(QString, expected);
    QCOMPARE(Mid(text, start, len), expected);
}

// ToNumber and ToInteger accept and refuse the same texts here: blanks around the digits are
// allowed, while an empty text, "NG", a trailing letter or a lone point fail both. ToInteger
// rounds, 146.52 to 147, and a half goes to the even neighbour, so 2.5 gives 2.
void TestTextRules::toNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("integer");
    QTest::newRow("digits") << "015" << true << 15.0 << 15;
    QTest::newRow("blanks around") << " 7 " << true << 7.0 << 7;
    QTest::newRow("fraction") << "146.5200" << true << 146.52 << 147;
    QTest::newRow("half to even") << "2.5" << true << 2.5 << 2;
    QTest::newRow("empty fails") << "" << false << 0.0 << 0;
    QTest::newRow("NG fails") << "NG" << false << 0.0 << 0;
    QTest::newRow("trailing letter fails") << "12a" << false << 0.0 << 0;
    QTest::newRow("lone point fails") << "." << false << 0.0 << 0;
}

void TestTextRules::toNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QFETCH(int, integer);
    const std::optional<double> v = ToNumber(text);
    QCOMPARE(v.has_value(), ok);
    QCOMPARE(ToInteger(text).has_value(), ok);
    // The values are read only when both parses succeeded, since a failed optional holds nothing.
    if (ok) {
        QCOMPARE(*v, value);
        QCOMPARE(*ToInteger(text), integer);
    }
    QVERIFY(!ToInteger("40000").has_value());   // beyond a 16-bit whole number
}

// In a pattern a "0" always prints a digit and a "#" prints one only when needed. So 7 under "000"
// is "007" and under "###" is "7", and 0 under "######" prints nothing at all. Places after the
// point are kept, so 0 under "##0.0000" gives "0.0000".
void TestTextRules::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("frequency") << 146.52 << "##0.0000" << "146.5200";
    QTest::newRow("empty channel") << 0.0 << "##0.0000" << "0.0000";
    QTest::newRow("limit") << 25.0 << "0.0000" << "25.0000";
    // The quotient 1234567 / 10000 is not exact in binary, yet rounding to four places still gives
    // 123.4567.
    QTest::newRow("limit rounds") << 1234567.0 / 10000 << "0.0000" << "123.4567";
    QTest::newRow("three digits") << 7.0 << "000" << "007";
    QTest::newRow("channel drops zeros") << 7.0 << "###" << "7";
    QTest::newRow("zero shows nothing") << 0.0 << "######" << "";
    QTest::newRow("six places") << 1234.0 << "######" << "1234";
    QTest::newRow("whole MHz") << 46.0 << "##0" << "46";
}

void TestTextRules::format()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(Format(value, pattern), expected);
}

// ShortestDecimal drops trailing zeros and a bare point, so 1.10 reads "1.1" and 1.00 reads "1".
void TestTextRules::shortestDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1.05") << 105.0 / 100 << "1.05";
    QTest::newRow("1.1") << 110.0 / 100 << "1.1";
    QTest::newRow("1") << 100.0 / 100 << "1";
    QTest::newRow("0") << 0.0 << "0";
}

void TestTextRules::shortestDecimal()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(ShortestDecimal(value), expected);
}

// ToBinaryString writes 11 bits, highest (1024) first, and takes the value by reference,
// subtracting the weight of each bit it sets. 300 is 256 + 32 + 8 + 4, giving 00100101100 and
// leaving 0. 4095 sets all eleven bits for 2047 and leaves 2048. A negative value sets none and
// stays as it was.
void TestTextRules::toBinaryString_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("left");
    QTest::newRow("0") << 0 << "00000000000" << 0;
    QTest::newRow("2047") << 2047 << "11111111111" << 0;
    QTest::newRow("1234") << 1234 << "10011010010" << 0;
    QTest::newRow("300") << 300 << "00100101100" << 0;
    QTest::newRow("negative stays") << -5 << "00000000000" << -5;
    QTest::newRow("4095 keeps the rest") << 4095 << "11111111111" << 2048;
}

void TestTextRules::toBinaryString()
{
    QFETCH(int, value);
    QFETCH(QString, bits);
    QFETCH(int, left);
    QCOMPARE(Module1::ToBinaryString(value), bits);
    // Checks what ToBinaryString left in the variable it was handed.
    QCOMPARE(value, left);
}

void TestTextRules::afsRoundTrip()
{
    // 300 is agency 02, fleet 05, subfleet 4, and back.
    int v = 300;
    // v is passed as a variable because ToBinaryString changes it; it is 0 afterwards and is not
    // read again.
    const QString bits = Module1::ToBinaryString(v);
    // Traced: 00100101100 splits at positions 1, 5 and 9 into 0010, 0101 and 100, which are 2, 5
    // and 4.
    QCOMPARE(Module1::BitsToValue(Mid(bits, 1, 4)), 2);
    QCOMPARE(Module1::BitsToValue(Mid(bits, 5, 4)), 5);
    QCOMPARE(Module1::BitsToValue(Mid(bits, 9, 3)), 4);
    QCOMPARE(Module1::BinaryToInteger(bits), 300);
    // The first of the eleven characters weighs 1024.
    QCOMPARE(Module1::BinaryToInteger("10000000000"), 1024);
    // Each digit counts at its numeric value.
    QCOMPARE(Module1::BinaryToInteger("00000000002"), 2);
}

// BinaryToInteger throws std::invalid_argument for a text shorter than 11 characters, for one
// holding a letter, and for an empty one.
void TestTextRules::binaryToIntegerFailsOnBadText_data()
{
    QTest::addColumn<QString>("bits");
    QTest::newRow("short") << "1010";
    QTest::newRow("letter") << "1010101010x";
    QTest::newRow("empty") << "";
}

void TestTextRules::binaryToIntegerFailsOnBadText()
{
    QFETCH(QString, bits);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Module1::BinaryToInteger(bits));
}

// BitsToValue reads three or four characters of 0 and 1 as a binary number, 1010 as 10 and 101 as
// 5. Any other length or character yields 0, the same as an all-zero field.
void TestTextRules::bitsToValue_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("value");
    QTest::newRow("0000") << "0000" << 0;
    QTest::newRow("000") << "000" << 0;
    QTest::newRow("1010") << "1010" << 10;
    QTest::newRow("101") << "101" << 5;
    QTest::newRow("1111") << "1111" << 15;
    QTest::newRow("other length") << "10101" << 0;
    QTest::newRow("other characters") << "1x1" << 0;
}

void TestTextRules::bitsToValue()
{
    QFETCH(QString, bits);
    QFETCH(int, value);
    QCOMPARE(Module1::BitsToValue(bits), value);
}

QTEST_GUILESS_MAIN(TestTextRules)
#include "test_textrules.moc"
