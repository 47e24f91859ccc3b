/*
 * Reads and writes a frequency file as comma-separated fields, each written in double quotes with
 * a quote inside doubled, and every line ended by CR LF. Parse takes a fixed number of fields in
 * order and ignores where lines end, while Salvage walks the data record by record, channels first
 * and then talkgroups, and keeps the whole records before the first line that does not fit. Both
 * rely on readField, which moves a shared position and line count forward one field at a time.
 * Serialize writes each record through WriteLine, and Read and Write go through FileAccess under
 * the frequency file's size bound.
 */
#include "frequencyfile.h"

#include "fileaccess.h"

#include <climits>
#include <cstring>

namespace FrequencyFile {

namespace {

// Cell texts are single-byte text on disk.
QString text(const char* data, qsizetype len)
{
    // Each byte becomes one character, so a text read here comes back byte for byte through
    // toLatin1 in WriteLine.
    return QString::fromLatin1(data, len);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool endsField(char c)
{
    // A lone CR ends a field as well; readField steps over CR LF as one line end.
    return c == ',' || c == '\r' || c == '\n';
}

void fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

} // namespace

namespace {

// What ended a field: a comma, a line end, or the end of the data.
enum class Ending { Comma, Line, Data };

// Reads the field at `pos` (which is before the end of the data) and the
// separator after it. `line` counts the line ends passed. False, with the
// reason, when a quoted field is malformed.
bool readField(const QByteArray& bytes, qsizetype& pos, int& line, QString& field, Ending& ending, QString* error)
{
    const char* d = bytes.constData();
    const qsizetype n = bytes.size();
    while (pos < n && isBlank(d[pos]))
        ++pos;
    field.clear();
    if (pos < n && d[pos] == '"') {
        // Quoted: up to the closing quote; a doubled quote stands for one.
        const int startLine = line;
        ++pos;
        for (;;) {
            const char* q = static_cast<const char*>(memchr(d + pos, '"', size_t(n - pos)));
            if (!q) {
                fail(error, QStringLiteral("A field on line %1 has no closing quote").arg(startLine));
                return false;
            }
            const qsizetype end = q - d;
            // Line breaks inside a quoted field still count, so later messages name the right
            // line; only LF is counted here.
            for (qsizetype i = pos; i < end; ++i)
                line += d[i] == '\n';
            if (field.isEmpty())
                field = text(d + pos, end - pos);
            else
                field += text(d + pos, end - pos);
            pos = end + 1;
            // A doubled quote stands for one: for "a""b", the chunk "a" is taken, the pair adds
            // one quote, then "b" follows, giving a"b.
            if (pos < n && d[pos] == '"') {
                field += QLatin1Char('"');
                ++pos;
                continue;
            }
            break;
        }
        while (pos < n && isBlank(d[pos]))
            ++pos;
        // After the closing quote only blanks and then a separator or the data's end may follow,
        // so "ab"c is refused.
        if (pos < n && !endsField(d[pos])) {
            fail(error, QStringLiteral("Unexpected text after a field on line %1").arg(line));
            return false;
        }
    } else {
        // Unquoted (never written by this program): the text up to the
        // next separator, without its trailing blanks.
        const qsizetype start = pos;
        while (pos < n && !endsField(d[pos]))
            ++pos;
        qsizetype end = pos;
        while (end > start && isBlank(d[end - 1]))
            --end;
        field = text(d + start, end - start);
    }
    // A comma is stepped over, and so is a line end (CR LF, LF or CR), which also counts one line.
    if (pos >= n) {
        ending = Ending::Data;
    } else if (d[pos] == ',') {
        ending = Ending::Comma;
        ++pos;
    } else {
        ending = Ending::Line;
        if (d[pos] == '\r' && pos + 1 < n && d[pos + 1] == '\n')
            ++pos;
        ++pos;
        ++line;
    }
    return true;
}

} // namespace

std::optional<QVector<QString>> ReadFields(const QByteArray& bytes, int count, QString* error)
{
    const qsizetype n = bytes.size();
    // Every field takes at least one byte, its separator: no more room than
    // the data can fill.
    QVector<QString> fields;
    // For example, a count of 1000 on 10 bytes reserves only 11 places.
    fields.reserve(qsizetype(qBound(0, count, int(qMin<qsizetype>(n + 1, INT_MAX)))));
    qsizetype pos = 0;
    int line = 1;
    QString field;
    Ending ending;
    // Fields are taken in order whatever lines they sit on; anything after the count-th field is
    // never read.
    for (int k = 0; k < count; ++k) {
        if (pos >= n) {
            fail(error, QStringLiteral("The file ends after %1 of the %2 fields of a frequency file").arg(k).arg(count));
            return std::nullopt;
        }
        if (!readField(bytes, pos, line, field, ending, error))
            return std::nullopt;
        fields.append(std::move(field));
    }
    return fields;
}

Partial Salvage(const QByteArray& bytes)
{
    Partial result;
    const qsizetype n = bytes.size();
    qsizetype pos = 0;
    int line = 1;
    QString record[kChannelFields];
    for (int r = 1; r <= kChannels + kTalkgroups; ++r) {
        const int width = r <= kChannels ? kChannelFields : kTalkgroupFields;
        // Fixed before the fields are read, so every message names the line where the record
        // began, even when a quoted field spans lines.
        const int recordLine = line;
        auto bad = [&](const QString& reason) {
            result.badLine = recordLine;
            result.reason = reason;
        };
        if (pos >= n) {
            bad(QStringLiteral("line %1 is missing").arg(recordLine));
            return result;
        }
        // One record a line: its fields end at the line's end, not before, not after.
        for (int k = 0; k < width; ++k) {
            Ending ending = Ending::Data;
            QString error;
            if (pos >= n) {
                bad(QStringLiteral("line %1 has %2 of its %3 fields").arg(recordLine).arg(k).arg(width));
                return result;
            }
            if (!readField(bytes, pos, line, record[k], ending, &error)) {
                // readField's reasons begin with a capital; lowered here to match the other
                // reasons, which begin in lower case.
                if (!error.isEmpty())
                    error[0] = error[0].toLower();
                bad(error);
                return result;
            }
            // Every field but the last must end with a comma: with a width of 3, the line a,b
            // gives "line N has 2 of its 3 fields".
            if (k + 1 < width && ending != Ending::Comma) {
                bad(QStringLiteral("line %1 has %2 of its %3 fields").arg(recordLine).arg(k + 1).arg(width));
                return result;
            }
            if (k + 1 == width && ending == Ending::Comma) {
                bad(QStringLiteral("line %1 has more than %2 fields").arg(recordLine).arg(width));
                return result;
            }
        }
        // A record goes into the image only after all of its fields have been read, so a bad line
        // leaves no part of it behind, and `records` counts only whole records.
        for (int k = 0; k < width; ++k) {
            if (r <= kChannels)
                result.image.channel(r, k) = record[k];
            else
                result.image.talkgroup(r - kChannels, k) = record[k];
        }
        result.records = r;
    }
    return result;
}

void WriteLine(QByteArray& out, const QString* fields, int count)
{
    for (int c = 0; c < count; ++c) {
        if (c > 0)
            out += ',';
        out += '"';
        QByteArray t = fields[c].toLatin1();
        // Doubled as readField expects, so the field reads back unchanged.
        if (t.contains('"'))
            t.replace("\"", "\"\"");
        out += t;
        out += '"';
    }
    out += "\r\n";
}

std::optional<Image> Parse(const QByteArray& bytes, QString* error)
{
    std::optional<QVector<QString>> fields = ReadFields(bytes, kFields, error);
    if (!fields)
        return std::nullopt;
    Image image;
    image.fields = std::move(*fields);
    return image;
}

QByteArray Serialize(const Image& image)
{
    QByteArray out;
    out.reserve(40 * 1024);
    for (int r = 1; r <= kChannels; ++r)
        WriteLine(out, &image.channel(r, 0), kChannelFields);
    for (int r = 1; r <= kTalkgroups; ++r)
        WriteLine(out, &image.talkgroup(r, 0), kTalkgroupFields);
    return out;
}

std::optional<Image> Read(const QString& path, QString* error)
{
    FileAccess::Failure failure;
    const std::optional<QByteArray> data = FileAccess::ReadWhole(path, FileAccess::Kind::FrequencyFile, &failure);
    if (!data) {
        fail(error, failure.text);
        return std::nullopt;
    }
    return Parse(*data, error);
}

bool Write(const QString& path, const Image& image, QString* error)
{
    // The size is checked before anything is written; on any failure the old file stays as it was.
    return FileAccess::ReplaceWhole(path, FileAccess::Kind::FrequencyFile, Serialize(image), error);
}

} // namespace FrequencyFile
