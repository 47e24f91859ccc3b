/*
 * Reads and writes the list of saved searches. `parse` splits the bytes into lines, drops blank
 * lines and byte order marks, and keeps each remaining line either as a record from
 * ParseSearchRecord or as its raw bytes. `records`, `append`, `removeRecord` and `text` count
 * positions over the record lines only, so raw lines stay where they stood. `text` renumbers the
 * records from 0. ReadSearchListFile and WriteSearchListFile pass whole texts through FileAccess
 * under the SearchList kind, which also sets the size limit.
 */
#include "files/searchfile.h"

#include "files/fileaccess.h"

#include <QLocale>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace {

// An empty line counts as blank, as does a line of only spaces, tabs and carriage returns, such as
// one with a second CR left after parse chopped the first.
bool isBlank(QByteArrayView line)
{
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\r')
            return false;
    return true;
}

// Names are written in UTF-8; a file from older software may hold Latin-1.
QString decodeName(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString name = utf8(bytes);
    // Latin-1 maps every byte to one character, so any bytes that are not valid UTF-8 still give a
    // name.
    if (utf8.hasError())
        name = QString::fromLatin1(bytes);
    return name;
}

// A number field as the file writes it: blanks around, an optional sign,
// digits with an optional "." fraction (".5" and "5." too); no exponent.
std::optional<double> numberField(QByteArrayView field)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    qsizetype from = 0;
    qsizetype to = field.size();
    while (from < to && blank(field[from]))
        ++from;
    while (to > from && blank(field[to - 1]))
        --to;
    // The sign is skipped here and applied again at the return by looking at the byte before
    // `from`; a lone "+" or "-" leaves no digit and is refused.
    if (from < to && (field[from] == '+' || field[from] == '-'))
        ++from;
    const QByteArrayView digits = field.sliced(from, to - from);
    bool point = false;
    bool digit = false;
    // A second point or any other byte refuses the field, so "1.2.3" and "1e5" are not numbers;
    // ".5" passes because it holds a digit.
    for (char c : digits) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    // A digit string too long for a double is refused rather than stored as infinity.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    // Example: "  -12.5 " is trimmed to "-12.5", the digits "12.5" give 12.5, and the '-' before
    // them makes it -12.5.
    return from > 0 && field[from - 1] == '-' ? -v : v;
}

} // namespace

bool StorableSearchName(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            ++i;   // a character beyond the first plane, written as a pair
            continue;
        }
        if (c == QLatin1Char('"') || c.isSurrogate())   // a lone half of a pair cannot be written
            return false;
        // Tab, CR and LF are Other_Control, so a name holding one is refused, as are U+2028 and
        // U+2029.
        const QChar::Category k = c.category();
        if (k == QChar::Other_Control || k == QChar::Separator_Line || k == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

double RoundSearchLimit(double mhz)
{
    // Beyond 10^11 MHz a double has no four decimals left to round.
    if (!std::isfinite(mhz) || std::fabs(mhz) >= 1e11)
        return mhz;
    // Example: 146.52004 becomes 1465200.4, rounds to 1465200, and ends as 146.52.
    return std::round(mhz * 10000) / 10000;
}

QString FormatSearchLimit(double mhz)
{
    if (mhz == 0)
        return QStringLiteral("0");   // also for -0
    // The shortest digits that read back to the same double, with no exponent: 148.0 gives "148"
    // and 146.52 gives "146.52".
    return QString::number(mhz, 'f', QLocale::FloatingPointShortest);
}

std::optional<SavedSearch> ParseSearchRecord(QByteArrayView line)
{
    // Three commas end the three number fields; the rest is the quoted name.
    qsizetype commas[3];
    qsizetype from = 0;
    // Only the first three commas split fields; any comma after them belongs to the name.
    for (qsizetype& at : commas) {
        at = line.indexOf(',', from);
        if (at < 0)
            return std::nullopt;
        from = at + 1;
    }
    const std::optional<double> index = numberField(line.first(commas[0]));
    const std::optional<double> lower = numberField(line.sliced(commas[0] + 1, commas[1] - commas[0] - 1));
    const std::optional<double> upper = numberField(line.sliced(commas[1] + 1, commas[2] - commas[1] - 1));
    if (!index || !lower || !upper)
        return std::nullopt;

    const QByteArrayView rest = line.sliced(commas[2] + 1).trimmed();
    // A lone `"` is refused by the size check; a quote inside the name is refused below, since
    // there is no escaping.
    if (rest.size() < 2 || !rest.startsWith('"') || !rest.endsWith('"'))
        return std::nullopt;
    const QByteArrayView quoted = rest.sliced(1, rest.size() - 2);
    if (quoted.contains('"'))
        return std::nullopt;
    SavedSearch r;
    r.name = decodeName(quoted);
    if (!StorableSearchName(r.name))
        return std::nullopt;
    // The stored index only has to be a number: records() and text() renumber by position. Here
    // 2.6 becomes 3, and -1 becomes 0.
    const double i = std::nearbyint(*index);
    r.index = i >= 0 && i <= std::numeric_limits<int>::max() ? static_cast<int>(i) : 0;
    r.lower = *lower;
    r.upper = *upper;
    return r;
}

QByteArray FormatSearchRecord(const SavedSearch& record)
{
    return QByteArray::number(record.index) + ',' + FormatSearchLimit(record.lower).toLatin1() + ','
        + FormatSearchLimit(record.upper).toLatin1() + ",\"" + record.name.toUtf8() + "\"\r\n";
}

SearchListFile SearchListFile::parse(const QByteArray& bytes)
{
    SearchListFile file;
    const QByteArray& text = bytes;
    qsizetype start = 0;
    while (start < text.size()) {
        // A last line without '\n' ends at the end of the data; a final '\n' ends the loop without
        // adding an empty line.
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        // A byte order mark says nothing about the record; once it could
        // start any line (a blank line before it is dropped), so every line
        // loses its own.
        while (line.startsWith("\xEF\xBB\xBF"))
            line = line.sliced(3);
        if (isBlank(line))
            continue;
        Line l;
        l.record = ParseSearchRecord(line);
        if (l.record)
            ++file.records_;
        else
            l.raw = line.toByteArray();
        file.lines_.append(std::move(l));
    }
    return file;
}

QList<SavedSearch> SearchListFile::records() const
{
    QList<SavedSearch> out;
    out.reserve(records_);
    for (const Line& l : lines_) {
        if (l.record) {
            SavedSearch r = *l.record;
            // The index is the record's position among the records, whatever the file held, so it
            // matches what text() writes.
            r.index = static_cast<int>(out.size());
            out.append(r);
        }
    }
    return out;
}

void SearchListFile::append(const SavedSearch& record)
{
    Line l;
    l.record = record;
    // Appended last, so its position is the current record count.
    l.record->index = records_;
    lines_.append(l);
    ++records_;
}

bool SearchListFile::removeRecord(int position)
{
    if (position < 0 || position >= records_)
        return false;
    int k = 0;
    // `k` counts record lines only; raw lines are passed over and stay in place.
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (!lines_[i].record)
            continue;
        if (k++ == position) {
            lines_.removeAt(i);
            --records_;
            return true;
        }
    }
    return false;
}

QByteArray SearchListFile::text() const
{
    QByteArray out;
    int k = 0;
    for (const Line& l : lines_) {
        if (l.record) {
            SavedSearch r = *l.record;
            r.index = k++;
            out += FormatSearchRecord(r);
        } else {
            // Raw lines come back with CR LF even if they were read with LF alone.
            out += l.raw + "\r\n";
        }
    }
    return out;
}

std::optional<SearchListFile> ReadSearchListFile(const QString& path, QString* error)
{
    FileAccess::Failure failure;
    const std::optional<QByteArray> bytes = FileAccess::ReadWhole(path, FileAccess::Kind::SearchList, &failure);
    if (!bytes) {
        // The reason is copied only when the caller asked for it.
        if (error)
            *error = failure.text;
        return std::nullopt;
    }
    return SearchListFile::parse(*bytes);
}

bool WriteSearchListFile(const QString& path, const SearchListFile& file, QString* error, bool* tooLarge)
{
    // The whole text is built first; ReplaceWhole refuses it when it exceeds the SearchList limit.
    return FileAccess::ReplaceWhole(path, FileAccess::Kind::SearchList, file.text(), error, tooLarge);
}
