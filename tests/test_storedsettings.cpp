// The readers of the settings store: what each makes of a missing value, of
// the values the program writes, and of texts that someone else left there.
#include "support/testmain.h"

#include "link/settings.h"
#include "link/storedsettings.h"

#include <QSettings>
#include <functional>

// Each row stores one raw text under a section and key, or nothing at all. It then checks what the
// matching StoredSettings reader makes of it.
class TestStoredSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readers_data();
    void readers();
};

namespace {

// What a reader made of the store: its value as text, or "none".
using Reader = std::function<QString()>;

// Renders a reader's result for comparison. An empty optional becomes "none", a bool becomes
// "true"/"false", and anything else goes through QString::number, so a rounded colour such as
// 65280 prints as plain digits.
template <typename T>
QString shown(const std::optional<T>& v)
{
    if (!v)
        return QStringLiteral("none");
    if constexpr (std::is_same_v<T, bool>)
        return *v ? QStringLiteral("true") : QStringLiteral("false");
    else
        return QString::number(*v);
}

} // namespace

// Empties the user-scope INI store named Kelmora before each row and syncs it, so rows that store
// nothing see their reader's default.
void TestStoredSettings::init()
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelmora"), QStringLiteral("Kelmora"));
    s.clear();
    s.sync();
}

void TestStoredSettings::readers_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");   // a null text: nothing stored
    QTest::addColumn<QString>("read");

    // A null QString, unlike an empty one, makes readers skip SaveSetting entirely.
    const QString none;
    // A missing COM setting reads as port 1.
    QTest::newRow("COM missing") << "Options" << "COM" << none << "1";
    QTest::newRow("COM 3") << "Options" << "COM" << "3" << "3";
    // Half values round to even: 2.5 reads as 2. By the same rule, 3.5 would read as 4.
    QTest::newRow("COM half rounds to even") << "Options" << "COM" << "2.5" << "2";
    QTest::newRow("COM no number") << "Options" << "COM" << "x" << "none";
    // A number too large for the reader's integer range yields none, just like text that is not a
    // number.
    QTest::newRow("COM past an integer") << "Options" << "COM" << "40000" << "none";
    // Key beep: missing reads true, 0 false, 2 true. Both 3 and a word give none.
    QTest::newRow("key beep missing") << "Options" << "Keybeep" << none << "true";
    QTest::newRow("key beep off") << "Options" << "Keybeep" << "0" << "false";
    QTest::newRow("key beep greyed") << "Options" << "Keybeep" << "2" << "true";
    QTest::newRow("key beep 3") << "Options" << "Keybeep" << "3" << "none";
    QTest::newRow("key beep word") << "Options" << "Keybeep" << "yes" << "none";
    QTest::newRow("multiscan box missing") << "Multiscan" << "19" << none << "false";
    QTest::newRow("multiscan box ticked") << "Multiscan" << "19" << "1" << "true";
    QTest::newRow("speed box negative") << "SpeedE" << "9" << "-1" << "none";
    // Colour: missing reads 8454143 and 16777215 is still accepted. One past that, or any negative
    // value, gives none. A fraction rounds, so 65279.6 reads as 65280.
    QTest::newRow("colour missing") << "Colors" << "Backcolor" << none << "8454143";
    QTest::newRow("colour white") << "Colors" << "Backcolor" << "16777215" << "16777215";
    QTest::newRow("colour past white") << "Colors" << "Backcolor" << "16777216" << "none";
    QTest::newRow("colour fraction") << "Colors" << "Backcolor" << "65279.6" << "65280";
    QTest::newRow("colour negative") << "Colors" << "Backcolor" << "-1" << "none";
    // The view flag accepts "False" in any letter case and the number 0 as false. A missing value
    // reads true, and other words give none.
    QTest::newRow("view missing") << "BC245" << "TrunkedView" << none << "true";
    QTest::newRow("view False") << "BC245" << "TrunkedView" << "False" << "false";
    QTest::newRow("view any case") << "BC245" << "TrunkedView" << "fALSE" << "false";
    QTest::newRow("view number") << "BC245" << "TrunkedView" << "0" << "false";
    QTest::newRow("view word") << "BC245" << "TrunkedView" << "maybe" << "none";
    // BC895XLT rate entries: missing gives 1 and 4800 gives 0. " 9600 " is taken as a number
    // despite its spaces and gives 1, while 19200 has no entry.
    QTest::newRow("BC895XLT rate missing") << "BC895" << "Baudrate" << none << "1";
    QTest::newRow("BC895XLT 4800") << "BC895" << "Baudrate" << "4800" << "0";
    QTest::newRow("BC895XLT rate as a number") << "BC895" << "Baudrate" << " 9600 " << "1";
    QTest::newRow("BC895XLT other rate") << "BC895" << "Baudrate" << "19200" << "none";
    // BC245XLT rate entries: missing gives 2 and 19200 gives 3. Unlike the BC895XLT, " 9600" with
    // a leading space gives none.
    QTest::newRow("BC245XLT rate missing") << "BC245" << "Baudrate" << none << "2";
    QTest::newRow("BC245XLT 19200") << "BC245" << "Baudrate" << "19200" << "3";
    QTest::newRow("BC245XLT rate text exact") << "BC245" << "Baudrate" << " 9600" << "none";
    // A missing last file reads as an empty path. Commas and semicolons in a stored path come back
    // whole.
    QTest::newRow("last file missing") << "BC245" << "LastFreqFile" << none << "";
    QTest::newRow("last file with commas") << "BC895" << "LastFreqFile" << "/data/a, b; c.kff" << "/data/a, b; c.kff";
    QTest::newRow("port device") << "Ports" << "COM2" << "/dev/ttyUSB0" << "/dev/ttyUSB0";
}

void TestStoredSettings::readers()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, read);
    if (!stored.isNull())
        SaveSetting(section, key, stored);

    using namespace StoredSettings;
    // Readers are keyed "section/key" to match the rows. The two baud rows pass BaudRate's result
    // through that model's entry mapper, so the row checks both steps together.
    const QHash<QString, Reader> readers {
        {"Options/COM", [] { return shown(ComPort()); }},
        {"Options/Keybeep", [] { return shown(KeyBeep()); }},
        {"Multiscan/19", [] { return shown(BankBox("Multiscan", 19)); }},
        {"SpeedE/9", [] { return shown(BankBox("SpeedE", 9)); }},
        {"Colors/Backcolor", [] { return shown(BackColor()); }},
        {"BC245/TrunkedView", [] { return shown(ActiveBanksView()); }},
        {"BC895/Baudrate", [] { return shown(Bc895BaudEntry(BaudRate("BC895"))); }},
        {"BC245/Baudrate", [] { return shown(Bc245BaudEntry(BaudRate("BC245"))); }},
        {"BC895/LastFreqFile", [] { return LastFrequencyFile("BC895"); }},
        {"BC245/LastFreqFile", [] { return LastFrequencyFile("BC245"); }},
        {"Ports/COM2", [] { return PortDevice(2); }},
    };
    const QString name = section + QLatin1Char('/') + key;
    // A row whose key has no reader fails here and prints the key.
    QVERIFY2(readers.contains(name), qPrintable(name));
    QCOMPARE(readers[name](), read);
}

KELMORA_TEST_MAIN(TestStoredSettings)
#include "test_storedsettings.moc"
