// The text rules the program leans on: 1-based cuts, number reading that
// reports failure rather than throwing, and the numeric display formats.
#pragma once

#include <QString>
#include <initializer_list>
#include <optional>

// Characters start..start+len-1 (1-based); a cut past the end gives what is there.
QString Mid(const QString& s, int start, int len = -1);
QString Left(const QString& s, int len);
QString Right(const QString& s, int len);

// A text read as a number: optional blanks, optional sign, digits with an
// optional "." fraction. Anything else, the empty text included, fails.
std::optional<double> ToNumber(const QString& s);
// The same, rounded to a 16-bit whole number (halves to even); out of range fails.
std::optional<int> ToInteger(const QString& s);

// A number in a display format of "0", "#" and one ".": "0" always shows a
// digit, "#" only a significant one ("##0.0000", "0.0000", "000", "###").
QString Format(double value, const QString& pattern);

// The shortest decimal text of a number: 1.05, 1.1, 1.
QString ShortestDecimal(double value);

// The text with its first character in capitals ("the download" -> "The download").
QString Capitalized(QString text);

// Whether `text` is exactly (case included) one of `texts`.
bool IsOneOf(const QString& text, std::initializer_list<const char*> texts);

class QDateTime;
// A date and time as the platform writes one by default: the user's short
// date, a blank, and the time with seconds.
QString DateTimeText(const QDateTime& when);
