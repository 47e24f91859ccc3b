// The settings store as read back at start-up: the input is written as the
// store's own file, then every reader of a setting runs with its range check.
// Anyone can edit that file: no text may crash a reader, each value read
// must lie within its range (or be the reader's default when the key is
// missing), and a path the program stores must come back as it was stored.
//
// The input is the file's text; after a NUL byte follows a text that is
// stored as the last frequency file's path and must come back unchanged.
#include "fuzzcheck.h"
#include "settings.h"
#include "storedsettings.h"
#include "textrules.h"
#include "viewposition.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString g_file;
qint64 g_runs = 0;

// The store keeps what it read until its file changes: each write gets a
// modification time of its own, so that the store reads it again.
void reload()
{
    ++g_runs;
    const struct timespec times[2] = {{1000000000 + g_runs / 1000, (g_runs % 1000) * 1000000},
                                      {1000000000 + g_runs / 1000, (g_runs % 1000) * 1000000}};
    check(utimensat(AT_FDCWD, QFile::encodeName(g_file).constData(), times, 0) == 0);
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelmora"), QStringLiteral("Kelmora")).sync();
}

void writeFile(const QByteArray& bytes)
{
    QFile f(g_file);
    check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(f.write(bytes) == bytes.size());
    f.close();
    reload();
}

// Whether the store holds the key: a missing key gives back either default.
bool stored(const QString& section, const QString& key)
{
    return GetSetting(section, key, QStringLiteral("\x01")) == GetSetting(section, key, QStringLiteral("\x02"));
}

QString raw(const QString& section, const QString& key)
{
    return GetSetting(section, key, QString());
}

constexpr double kTwipsPerPixel = 15;   // 96 dots per inch
constexpr int kBoundPixels = 1000000;

void readEverySetting()
{
    const QString options = QStringLiteral("Options");

    const std::optional<int> com = StoredSettings::ComPort();
    if (!stored(options, QStringLiteral("COM")))
        check(com == 1);
    for (int n = 1; n <= 4; ++n)
        if (raw(options, QStringLiteral("COM")) == QString::number(n))
            check(com == n);
    for (int n = 1; n <= 4; ++n)
        check(StoredSettings::PortDevice(n) == raw(QStringLiteral("Ports"), QStringLiteral("COM%1").arg(n)));

    const std::optional<bool> beep = StoredSettings::KeyBeep();
    if (!stored(options, QStringLiteral("Keybeep")))
        check(beep == true);
    if (raw(options, QStringLiteral("Keybeep")) == QLatin1String("0"))
        check(beep == false);

    for (const auto& [section, boxes] : {std::pair{QStringLiteral("Multiscan"), 20}, {QStringLiteral("SpeedE"), 10}}) {
        for (int i = 0; i < boxes; ++i) {
            const std::optional<bool> ticked = StoredSettings::BankBox(section, i);
            if (!stored(section, QString::number(i)))
                check(ticked == false);
            if (raw(section, QString::number(i)) == QLatin1String("1"))
                check(ticked == true);
        }
    }

    const QString bc895 = QStringLiteral("BC895"), bc245 = QStringLiteral("BC245");
    for (const QString& section : {bc895, bc245}) {
        const QString rate = StoredSettings::BaudRate(section);
        check(stored(section, QStringLiteral("Baudrate")) || rate == QLatin1String("9600"));
        (void)StoredSettings::LastFrequencyFile(section);
        for (const QString& key : {QStringLiteral("QVLeft"), QStringLiteral("QVTop")}) {
            const int edge = StoredEdge(section, key, 1234, kTwipsPerPixel);
            check(std::abs(edge) <= kBoundPixels);
            if (!stored(section, key))
                check(edge == 1234);
        }
    }
    const std::optional<int> entry895 = StoredSettings::Bc895BaudEntry(StoredSettings::BaudRate(bc895));
    check(!entry895 || (*entry895 >= 0 && *entry895 <= 1));
    if (entry895)
        check(*ToNumber(StoredSettings::BaudRate(bc895)) == 4800.0 * (*entry895 + 1));
    const std::optional<int> entry245 = StoredSettings::Bc245BaudEntry(StoredSettings::BaudRate(bc245));
    static const char* const rates245[] = {"2400", "4800", "9600", "19200"};
    if (entry245)
        check(*entry245 >= 0 && *entry245 <= 3 && StoredSettings::BaudRate(bc245) == QLatin1String(rates245[*entry245]));

    const std::optional<long> colour = StoredSettings::BackColor();
    check(!colour || (*colour >= 0 && *colour <= 0xFFFFFF));
    if (!stored(QStringLiteral("Colors"), QStringLiteral("Backcolor")))
        check(colour == 8454143);

    const std::optional<bool> activeBanks = StoredSettings::ActiveBanksView();
    if (!stored(bc245, QStringLiteral("TrunkedView")))
        check(activeBanks == true);
    if (raw(bc245, QStringLiteral("TrunkedView")) == QLatin1String("False"))
        check(activeBanks == false);
}

// The last frequency file's path, as the program stores it, comes back from
// the file as it was: whatever a file dialog gives, the next start must find.
void storeAndReadBack(const QString& path)
{
    SaveSetting(QStringLiteral("BC895"), QStringLiteral("LastFreqFile"), path);
    reload();
    check(StoredSettings::LastFrequencyFile(QStringLiteral("BC895")) == path);
    readEverySetting();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // On a memory file system where there is one: the store syncs each write
    // to disk, which would take most of the run.
    char folder[] = "/dev/shm/kelmora-fuzz-settings-XXXXXX";
    char fallback[] = "/tmp/kelmora-fuzz-settings-XXXXXX";
    const char* made = mkdtemp(folder) ? folder : mkdtemp(fallback);
    check(made != nullptr);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromLocal8Bit(made));
    check(QDir().mkpath(QString::fromLocal8Bit(made) + QStringLiteral("/Kelmora")));
    g_file = QString::fromLocal8Bit(made) + QStringLiteral("/Kelmora/Kelmora.ini");
    // Runs after the store has written itself out for the last time.
    static const QString root = QString::fromLocal8Bit(made);
    std::atexit([] { QDir(root).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype nul = input.indexOf('\0');
    writeFile(nul < 0 ? input : input.left(nul));
    readEverySetting();
    if (nul >= 0) {
        // A path holds no NUL; the rest is the path, as a file dialog gives it.
        const QByteArray tail = input.mid(nul + 1);
        const QString path = QString::fromUtf8(tail.left(tail.indexOf('\0') < 0 ? tail.size() : tail.indexOf('\0')));
        storeAndReadBack(path);
    }
    return 0;
}
