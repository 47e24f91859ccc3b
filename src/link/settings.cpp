/*
 * Keeps text settings in one per-user INI store, keyed "section/key". Each save is written to disk
 * at once by sync().
 */
#include "settings.h"

#include <QSettings>

namespace {
QSettings& store()
{
    // A function-local static, built on first use and shared by both GetSetting and SaveSetting.
    static QSettings s(QSettings::IniFormat, QSettings::UserScope,
                       QStringLiteral("Kelmora"), QStringLiteral("Kelmora"));
    return s;
}

QString path(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}
} // namespace

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    const QVariant v = store().value(path(section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

void SaveSetting(const QString& section, const QString& key, const QString& value)
{
    store().setValue(path(section, key), value);
    store().sync();
}
