// Searchlist.txt, the saved custom searches of both consoles: one record a
// line, four fields separated by commas, the line ended by CR LF:
//
//     0,146.52,148,"Two metres"
//
// the record's position from 0, the lower and upper search limits in MHz
// (bare numbers, "." as decimal point, no trailing zeros) and the name in
// double quotes (a comma inside the quotes belongs to the name; there is no
// escaping, so a name never holds a double quote).
//
// No widgets here: the consoles show the records and ask the questions.
#pragma once

#include "files/fileaccess.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

struct SavedSearch {
    int index = 0;       // position in the list, from 0
    double lower = 0;    // MHz
    double upper = 0;    // MHz
    QString name;
};

// A name that can be written as it stands: no double quote and no control
// character (a line break or tab would break the record's line). Empty names
// are the caller's business.
bool StorableSearchName(const QString& name);

// A limit as saved: rounded to four decimals (units of 100 Hz).
double RoundSearchLimit(double mhz);
// A limit as the file writes it: 147, 146.52, never an exponent.
QString FormatSearchLimit(double mhz);

// One line (without its line end) read as a record; none when it is not one
// (a field missing or not a number, the name not in quotes or not storable).
std::optional<SavedSearch> ParseSearchRecord(QByteArrayView line);
// One record as its line, CR LF included.
QByteArray FormatSearchRecord(const SavedSearch& record);

// The whole file as read. Its good records are the saved searches, in file
// order. A line that is not a record is skipped by the readers but kept as
// it stood, so that rewriting the file never loses what a reader could not
// make sense of; blank lines are dropped.
class SearchListFile {
public:
    static SearchListFile parse(const QByteArray& bytes);

    // The good records, each with its position in `index` (as it will be written).
    QList<SavedSearch> records() const;
    int recordCount() const { return records_; }
    // Lines kept that are not records.
    int damagedLines() const { return static_cast<int>(lines_.size()) - records_; }

    // Adds a record at the end (its index becomes its position).
    void append(const SavedSearch& record);
    // Removes the record at `position` (of records()); false when there is none.
    bool removeRecord(int position);

    // The file's text: the records numbered 0, 1, 2 ... in order, the lines
    // that are not records where they stood, every line ended by CR LF.
    QByteArray text() const;

private:
    struct Line {
        std::optional<SavedSearch> record;
        QByteArray raw;   // a line that is not a record, as read
    };
    QList<Line> lines_;
    int records_ = 0;
};

// Files larger than this are not read, nor written: some 20,000 searches,
// far beyond any real list, and still read and listed at once.
constexpr qint64 kSearchListMaxBytes = FileAccess::MaxBytes(FileAccess::Kind::SearchList);

// Reads the file at `path`. None, with `error` describing why, when it cannot
// be opened or read, is no plain file (a FIFO is refused at once) or is
// larger than kSearchListMaxBytes.
std::optional<SearchListFile> ReadSearchListFile(const QString& path, QString* error);
// Writes the whole file at `path`, all or nothing: the text goes to a
// temporary file beside it, which then replaces the old one. False, with
// `error`, when that fails or the text would be larger than
// kSearchListMaxBytes (then `tooLarge` is set); the old file is then as it was.
bool WriteSearchListFile(const QString& path, const SearchListFile& file, QString* error, bool* tooLarge = nullptr);
