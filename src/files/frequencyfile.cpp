#include "frequencyfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <climits>
#include <cstring>

namespace FrequencyFile {

namespace {

// Cell texts are single-byte text on disk.
QString text(const char* data, qsizetype len)
{
    return QString::fromLatin1(data, len);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool endsField(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

void fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

} // namespace

std::optional<QVector<QString>> ReadFields(const QByteArray& bytes, int count, QString* error)
{
    const char* d = bytes.constData();
    const qsizetype n = bytes.size();
    // Every field takes at least one byte, its separator: no more room than
    // the data can fill.
    QVector<QString> fields;
    fields.reserve(qsizetype(qBound(0, count, int(qMin<qsizetype>(n + 1, INT_MAX)))));
    qsizetype pos = 0;
    int line = 1;
    for (int k = 0; k < count; ++k) {
        if (pos >= n) {
            fail(error, QStringLiteral("The file ends after %1 of the %2 fields of a frequency file").arg(k).arg(count));
            return std::nullopt;
        }
        while (pos < n && isBlank(d[pos]))
            ++pos;
        QString field;
        if (pos < n && d[pos] == '"') {
            // Quoted: up to the closing quote; a doubled quote stands for one.
            const int startLine = line;
            ++pos;
            for (;;) {
                const char* q = static_cast<const char*>(memchr(d + pos, '"', size_t(n - pos)));
                if (!q) {
                    fail(error, QStringLiteral("A field on line %1 has no closing quote").arg(startLine));
                    return std::nullopt;
                }
                const qsizetype end = q - d;
                for (qsizetype i = pos; i < end; ++i)
                    line += d[i] == '\n';
                if (field.isEmpty())
                    field = text(d + pos, end - pos);
                else
                    field += text(d + pos, end - pos);
                pos = end + 1;
                if (pos < n && d[pos] == '"') {
                    field += QLatin1Char('"');
                    ++pos;
                    continue;
                }
                break;
            }
            while (pos < n && isBlank(d[pos]))
                ++pos;
            if (pos < n && !endsField(d[pos])) {
                fail(error, QStringLiteral("Unexpected text after a field on line %1").arg(line));
                return std::nullopt;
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
        if (pos < n) {
            if (d[pos] == ',') {
                ++pos;
            } else {
                if (d[pos] == '\r' && pos + 1 < n && d[pos + 1] == '\n')
                    ++pos;
                ++pos;
                ++line;
            }
        }
        fields.append(std::move(field));
    }
    return fields;
}

void WriteLine(QByteArray& out, const QString* fields, int count)
{
    for (int c = 0; c < count; ++c) {
        if (c > 0)
            out += ',';
        out += '"';
        QByteArray t = fields[c].toLatin1();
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
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        fail(error, QStringLiteral("File not found"));
        return std::nullopt;
    }
    // A device or a pipe could be endless or never answer: only plain files.
    if (!info.isFile()) {
        fail(error, QStringLiteral("Not a file"));
        return std::nullopt;
    }
    if (info.size() > kMaxBytes) {
        fail(error, QStringLiteral("The file is too large for a frequency file (%1 bytes)").arg(info.size()));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, file.errorString());
        return std::nullopt;
    }
    // Read at most one byte more than allowed, whatever the size said.
    const QByteArray data = file.read(kMaxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        fail(error, file.errorString());
        return std::nullopt;
    }
    if (data.size() > kMaxBytes) {
        fail(error, QStringLiteral("The file is too large for a frequency file"));
        return std::nullopt;
    }
    return Parse(data, error);
}

bool Write(const QString& path, const Image& image, QString* error)
{
    if (path.isEmpty()) {
        fail(error, QStringLiteral("Bad file name"));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(error, file.errorString());
        return false;
    }
    const QByteArray data = Serialize(image);
    if (file.write(data) != data.size()) {
        fail(error, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        fail(error, file.errorString());
        return false;
    }
    return true;
}

} // namespace FrequencyFile
