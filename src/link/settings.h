// The per-user settings store: text values under the application "Kelmora",
// by section and key. A missing value yields the reader's default.
#pragma once

#include <QString>

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue);
void SaveSetting(const QString& section, const QString& key, const QString& value);
