#include "apffile.h"

#include "textrules.h"

#include <QFile>
#include <QStringList>
#include <cmath>
#include <cstdio>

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
std::optional<QStringList> splitFields(QByteArrayView line)
{
    QStringList fields;
    fields.reserve(kFields);
    qsizetype pos = 0;
    const qsizetype n = line.size();
    for (;;) {
        while (pos < n && isBlank(line[pos]))
            ++pos;
        if (pos < n && line[pos] == '"') {
            const qsizetype close = line.indexOf('"', pos + 1);
            if (close < 0)
                return std::nullopt;
            fields << QString::fromLatin1(line.sliced(pos + 1, close - pos - 1));
            pos = close + 1;
            while (pos < n && isBlank(line[pos]))
                ++pos;
            if (pos < n && line[pos] != ',')
                return std::nullopt;
        } else {
            qsizetype end = line.indexOf(',', pos);
            if (end < 0)
                end = n;
            QByteArrayView text = line.sliced(pos, end - pos);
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

// A line of seven fields as a record for the grid; nothing when its
// frequency is no number the scanner can take.
std::optional<ApfRecord> parseRecord(const QStringList& f)
{
    const std::optional<QString> frequency = NormaliseApfFrequency(f.at(2));
    if (!frequency)
        return std::nullopt;
    return ApfRecord{f.at(0), f.at(1), *frequency, f.at(3), f.at(4), f.at(5), f.at(6)};
}

bool blankLine(QByteArrayView line)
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
    // "##0.0000" of a whole number of 100 Hz, written from its digits.
    const long long u = static_cast<long long>(units);
    char digits[24];
    const int length = std::snprintf(digits, sizeof digits, "%lld.%04lld", u / 10000, u % 10000);
    return QString::fromLatin1(digits, length);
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
            result.lastChannel.clear();
            result.error = QStringLiteral("Line too long");
            return result;
        }
        const QByteArrayView line = QByteArrayView(bytes).sliced(pos, end - pos);
        // CR LF, LF or CR ends a line.
        pos = end;
        if (pos < n && bytes[pos] == '\r')
            ++pos;
        if (pos < n && bytes[pos] == '\n')
            ++pos;
        if (blankLine(line))
            continue;
        const std::optional<QStringList> fields = splitFields(line);
        if (fields && fields->size() == kFields) {
            // The channel numbering goes on from every record line, also one
            // whose frequency the import cannot take (the export writes an
            // empty or odd frequency as it stands).
            result.lastChannel = fields->at(1);
            if (std::optional<ApfRecord> r = parseRecord(*fields)) {
                result.records.append(std::move(*r));
                continue;
            }
        }
        ++result.skipped;
    }
    return result;
}

ApfReadResult ReadApfFile(const QString& path)
{
    FileAccess::Failure failure;
    const std::optional<QByteArray> bytes = FileAccess::ReadWhole(path, FileAccess::Kind::Apf, &failure);
    if (!bytes) {
        ApfReadResult result;
        result.error = failure.text;
        result.missing = failure.why == FileAccess::Failure::Missing;
        return result;
    }
    return ReadApfText(*bytes);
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

QString ApfLineFault(const ApfRecord& r)
{
    const QString fields[] = {r.ApfLead, r.ApfChannel, r.ApfFrequency, r.ApfMode, r.ApfDelay, r.ApfLockout, r.ApfTag};
    static const char* const names[] = {"lead", "channel", "frequency", "mode", "delay", "lockout", "alpha tag"};
    for (int i = 0; i < kFields; ++i) {
        if (fields[i].contains(QLatin1Char('"')))
            return QStringLiteral("holds a double quote in its %1, which an APF file cannot hold").arg(QLatin1String(names[i]));
        if (fields[i].contains(QLatin1Char('\r')) || fields[i].contains(QLatin1Char('\n')))
            return QStringLiteral("holds a line break in its %1, which an APF file cannot hold").arg(QLatin1String(names[i]));
    }
    if (ApfLine(r).size() - 2 > kApfMaxLineBytes)
        return QStringLiteral("would be longer than the %1 characters an APF line may hold").arg(kApfMaxLineBytes);
    return QString();
}

bool AppendApfRecords(const QString& path, const QVector<ApfRecord>& records, QString* error, bool* tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    // Nothing goes into the file that the reader would refuse it for.
    for (const ApfRecord& r : records) {
        if (const QString fault = ApfLineFault(r); !fault.isEmpty()) {
            if (error)
                *error = QStringLiteral("A record ") + fault;
            return false;
        }
    }
    FileAccess::Failure failure;
    const std::unique_ptr<QFile> file = FileAccess::OpenToAppend(path, &failure);
    if (!file) {
        if (error)
            *error = failure.text;
        return false;
    }
    QByteArray out;
    if (file->size() > 0 && file->seek(file->size() - 1)) {
        const QByteArray last = file->read(1);
        if (last != "\n" && last != "\r")
            out += "\r\n";
    }
    for (const ApfRecord& r : records)
        out += ApfLine(r);
    if (const QString refused = FileAccess::TooLargeToWrite(FileAccess::Kind::Apf, file->size() + out.size());
        !refused.isEmpty()) {
        if (error)
            *error = refused;
        if (tooLarge)
            *tooLarge = true;
        return false;
    }
    // Every write goes to the end, wherever the last byte was read.
    return FileAccess::WriteAll(*file, out, error);
}
