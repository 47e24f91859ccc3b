#include "apffile.h"

#include "textrules.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>

namespace {

constexpr int kFields = 7;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The fields of one line, or nothing when the line is not a record: a
// quoted field runs to the next quote and is followed by a comma or the
// line's end; an unquoted one runs to the next comma, without its blanks,
// and may not hold a quote (the frequency file could not store it).
std::optional<QStringList> splitFields(const QByteArray& line)
{
    QStringList fields;
    qsizetype pos = 0;
    const qsizetype n = line.size();
    for (;;) {
        while (pos < n && isBlank(line[pos]))
            ++pos;
        if (pos < n && line[pos] == '"') {
            const qsizetype close = line.indexOf('"', pos + 1);
            if (close < 0)
                return std::nullopt;
            fields << QString::fromLatin1(line.mid(pos + 1, close - pos - 1));
            pos = close + 1;
            while (pos < n && isBlank(line[pos]))
                ++pos;
            if (pos < n && line[pos] != ',')
                return std::nullopt;
        } else {
            qsizetype end = line.indexOf(',', pos);
            if (end < 0)
                end = n;
            QByteArray text = line.mid(pos, end - pos);
            if (text.contains('"'))
                return std::nullopt;
            while (!text.isEmpty() && isBlank(text.back()))
                text.chop(1);
            fields << QString::fromLatin1(text);
            pos = end;
        }
        if (fields.size() > kFields)
            return std::nullopt;
        if (pos >= n)
            return fields;
        ++pos;   // the comma
    }
}

std::optional<ApfRecord> parseRecord(const QByteArray& line)
{
    const std::optional<QStringList> f = splitFields(line);
    if (!f || f->size() != kFields)
        return std::nullopt;
    const std::optional<QString> frequency = NormaliseApfFrequency(f->at(2));
    if (!frequency)
        return std::nullopt;
    return ApfRecord{f->at(0), f->at(1), *frequency, f->at(3), f->at(4), f->at(5), f->at(6)};
}

bool blankLine(const QByteArray& line)
{
    for (char c : line)
        if (!isBlank(c))
            return false;
    return true;
}

} // namespace

std::optional<QString> NormaliseApfFrequency(const QString& text)
{
    const std::optional<double> mhz = ToNumber(text);
    // Eight digits of 100 Hz: the field every frequency goes to the scanner in.
    if (!mhz || *mhz < 0 || *mhz >= 10000)
        return std::nullopt;
    const double units = std::round(*mhz * 10000);
    if (units > 99999999)
        return std::nullopt;
    return Format(units / 10000, QStringLiteral("##0.0000"));
}

QString ApfModeFor(const QString& frequencyText)
{
    const std::optional<double> f = ToNumber(frequencyText);
    const bool am = f && ((*f > 108 && *f < 137) || (*f > 200 && *f < 400));
    return am ? QStringLiteral("am ") : QStringLiteral("nfm");
}

ApfReadResult ReadApfText(const QByteArray& bytes)
{
    ApfReadResult result;
    if (bytes.size() > kApfMaxFileBytes) {
        result.error = QStringLiteral("File too large");
        return result;
    }
    qsizetype pos = 0;
    const qsizetype n = bytes.size();
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (end - pos > kApfMaxLineBytes) {
            result.records.clear();
            result.skipped = 0;
            result.error = QStringLiteral("Line too long");
            return result;
        }
        const QByteArray line = bytes.mid(pos, end - pos);
        // CR LF, LF or CR ends a line.
        pos = end;
        if (pos < n && bytes[pos] == '\r')
            ++pos;
        if (pos < n && bytes[pos] == '\n')
            ++pos;
        if (blankLine(line))
            continue;
        if (std::optional<ApfRecord> r = parseRecord(line))
            result.records.append(*r);
        else
            ++result.skipped;
    }
    return result;
}

ApfReadResult ReadApfFile(const QString& path)
{
    ApfReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QFileInfo::exists(path) ? file.errorString() : QStringLiteral("File not found");
        return result;
    }
    // One byte past the limit tells a file that is too large without holding it.
    const QByteArray bytes = file.read(kApfMaxFileBytes + 1);
    if (bytes.size() > kApfMaxFileBytes) {
        result.error = QStringLiteral("File too large");
        return result;
    }
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    return ReadApfText(bytes);
}

QByteArray ApfLine(const ApfRecord& r)
{
    QByteArray line;
    const QString fields[] = {r.ApfLead, r.ApfChannel, r.ApfFrequency, r.ApfMode, r.ApfDelay, r.ApfLockout, r.ApfTag};
    for (int i = 0; i < kFields; ++i) {
        if (i > 0)
            line += ',';
        line += '"' + fields[i].toLatin1() + '"';
    }
    return line + "\r\n";
}

bool AppendApfRecords(const QString& path, const QVector<ApfRecord>& records, QString* error)
{
    QByteArray out;
    {
        QFile existing(path);
        if (existing.size() > 0 && existing.open(QIODevice::ReadOnly) && existing.seek(existing.size() - 1)) {
            const QByteArray last = existing.read(1);
            if (last != "\n" && last != "\r")
                out += "\r\n";
        }
    }
    for (const ApfRecord& r : records)
        out += ApfLine(r);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(out) != out.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
