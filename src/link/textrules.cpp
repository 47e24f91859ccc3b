#include "textrules.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

QString Mid(const QString& s, int start, int len)
{
    // A start of 0 or one past the end gives empty; Mid("ABC", 3, 5) gives "C".
    if (start < 1 || start > s.size())
        return QString();
    if (len < 0)
        return s.mid(start - 1);
    return s.mid(start - 1, len);
}

QString Left(const QString& s, int len)
{
    // Qt's left() and right() return the whole text for a negative length, so that case is caught
    // first.
    return len <= 0 ? QString() : s.left(len);
}

QString Right(const QString& s, int len)
{
    return len <= 0 ? QString() : s.right(len);
}

std::optional<double> ToNumber(const QString& s)
{
    // Blanks (ASCII white space), a sign, digits with an optional point, blanks:
    // checked by hand, since files of a hundred thousand numbers pass here.
    auto blank = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    const char16_t* d = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && blank(d[i]))
        ++i;
    // The span starts after the leading blanks with the sign included, and ends before the
    // trailing blanks.
    const qsizetype from = i;
    if (i < n && (d[i] == u'+' || d[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    for (; i < n && digit(d[i]); ++i)
        ++digits;
    // "5." and ".5" pass because each has a digit, "." fails, and "1e3" fails at the "e" because
    // the scan stops short of the end.
    if (i < n && d[i] == u'.')
        for (++i; i < n && digit(d[i]); ++i)
            ++digits;
    const qsizetype to = i;
    while (i < n && blank(d[i]))
        ++i;
    if (digits == 0 || i != n)
        return std::nullopt;
    bool ok = false;
    const double v = QStringView(s).sliced(from, to - from).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<int> ToInteger(const QString& s)
{
    const std::optional<double> v = ToNumber(s);
    if (!v)
        return std::nullopt;
    // "2.5" gives 2, "32767.4" gives 32767, and "32767.5" rounds to 32768 and fails.
    const double r = std::nearbyint(*v);   // default rounding mode: halves to even
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int>(r);
}

QString Format(double value, const QString& pattern)
{
    const int dot = pattern.indexOf(QLatin1Char('.'));
    const QString intPat = dot < 0 ? pattern : pattern.left(dot);
    const QString fracPat = dot < 0 ? QString() : pattern.mid(dot + 1);
    const int decimals = static_cast<int>(fracPat.size());
    const int minInt = static_cast<int>(intPat.count(QLatin1Char('0')));
    // minFrac counts only the leading zeros of the fraction pattern, so "0.0#" keeps one decimal:
    // 1.50 gives "1.5".
    const int minFrac = [&] {
        int n = 0;
        for (QChar c : fracPat) {
            if (c != QLatin1Char('0'))
                break;
            ++n;
        }
        return n;
    }();

    const bool negative = value < 0;
    const QString digits = QString::number(std::fabs(value), 'f', decimals);
    QString whole = decimals > 0 ? digits.section(QLatin1Char('.'), 0, 0) : digits;
    QString frac = decimals > 0 ? digits.section(QLatin1Char('.'), 1, 1) : QString();

    // The whole part is stripped of zeros and then padded back to the count of "0"s, so
    // Format(0.4, "###") gives the empty text and Format(0.4, "0") gives "0".
    while (whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    while (whole.size() < minInt)
        whole.prepend(QLatin1Char('0'));
    while (frac.size() > minFrac && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);

    QString out = whole;
    if (dot >= 0)
        out += QLatin1Char('.') + frac;
    // A value that shows as all zeros drops its sign: Format(-0.00004, "0.0000") gives "0.0000".
    const bool nonZero = std::any_of(out.cbegin(), out.cend(),
                                     [](QChar c) { return c.isDigit() && c != QLatin1Char('0'); });
    if (negative && nonZero)
        out.prepend(QLatin1Char('-'));
    return out;
}

QString ShortestDecimal(double value)
{
    // Rounding to 10 decimals comes first, so a value a hair below zero prints "-0.0000000000",
    // trims to "-0" and becomes "0".
    QString s = QString::number(value, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

QString DateTimeText(const QDateTime& when)
{
    // The long time form may carry the time zone; the text keeps hours to
    // seconds. Worked out once for the locale in use, not at every line.
    struct TimeForm {
        QLocale locale;
        QString format;
    };
    // The cache is rebuilt whenever the default locale differs from the one the format was worked
    // out for.
    thread_local std::optional<TimeForm> form;
    const QLocale locale;
    if (!form || form->locale != locale) {
        QString time = locale.timeFormat(QLocale::LongFormat);
        // This takes out each run of "t" with its blanks: "h:mm:ss AP t" becomes "h:mm:ss AP".
        time.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
        form = TimeForm{locale, time.trimmed()};
    }
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(when.time(), form->format);
}

QString Capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

bool IsOneOf(const QString& text, std::initializer_list<const char*> texts)
{
    for (const char* t : texts)
        if (text == QLatin1String(t))
            return true;
    return false;
}
