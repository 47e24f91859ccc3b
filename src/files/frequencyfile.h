// The frequency file: the memory of one scanner on disk, 300 channel lines of
// 8 fields and then 1000 talkgroup lines of 4 fields, each field in double
// quotes, fields separated by commas, lines ended by CR LF. Read as one
// stream of 6400 fields (a line end separates fields as a comma does).
// Plain code without widgets, shared by both consoles.
#pragma once

#include "files/fileaccess.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

namespace FrequencyFile {

constexpr int kChannels = 300;
constexpr int kChannelFields = 8;      // channel grid columns 0 to 7
constexpr int kTalkgroups = 1000;
constexpr int kTalkgroupFields = 4;    // talkgroup grid columns 0 to 3
constexpr int kFields = kChannels * kChannelFields + kTalkgroups * kTalkgroupFields;   // 6400

// A file of this format is about 34 KB; even with long tags it stays far
// below this. Anything larger is refused before it is read, and never written.
constexpr qint64 kMaxBytes = FileAccess::MaxBytes(FileAccess::Kind::FrequencyFile);

// The 6400 fields in file order: the channel rows, then the talkgroup rows.
class Image {
public:
    Image() : fields(kFields) {}

    // Channel row 1..300, column 0..7.
    QString& channel(int row, int col) { return fields[(row - 1) * kChannelFields + col]; }
    const QString& channel(int row, int col) const { return fields[(row - 1) * kChannelFields + col]; }
    // Talkgroup row 1..1000, column 0..3.
    QString& talkgroup(int row, int col) { return fields[kChannels * kChannelFields + (row - 1) * kTalkgroupFields + col]; }
    const QString& talkgroup(int row, int col) const
    {
        return fields[kChannels * kChannelFields + (row - 1) * kTalkgroupFields + col];
    }

    bool operator==(const Image& other) const { return fields == other.fields; }

    QVector<QString> fields;
};

// The stream of fields under the format: the first `count` fields of `data`
// (a line end separates fields as a comma does; quoted fields may hold
// commas, line ends and doubled quotes; an unquoted field is the text up to
// the next separator, its trailing blanks cut). None, with the reason, when
// the data ends first or a quoted field is malformed.
std::optional<QVector<QString>> ReadFields(const QByteArray& data, int count, QString* error = nullptr);
// One line: every field quoted (a double quote inside doubled), then CR LF.
void WriteLine(QByteArray& out, const QString* fields, int count);

// The image held in a file's bytes, or none (with the reason in `error`)
// when the bytes hold fewer than 6400 fields or a field is malformed.
// Anything after the 6400th field is not read.
std::optional<Image> Parse(const QByteArray& data, QString* error = nullptr);

// What a damaged file still holds, read one record a line: every record up
// to the first one that cannot be read (a field malformed, too few or too
// many fields on its line, or the file ended), as read; that record and all
// after it empty.
struct Partial {
    Image image;
    int records = 0;   // records read, 0 to 1300
    int badLine = 0;   // the line where the first unreadable record starts; 0 when all were read
    QString reason;    // why it could not be read ("line 1300 is missing")
};
Partial Salvage(const QByteArray& data);

// The file's bytes for an image: every field quoted, CR LF after every line.
// A double quote inside a text is written twice, so that it cannot end its
// field early; Parse reads it back as one.
QByteArray Serialize(const Image& image);

// The whole file read and parsed; none, with the reason, when it cannot be.
std::optional<Image> Read(const QString& path, QString* error = nullptr);

// Writes the whole file or nothing: the text goes to a temporary file that
// replaces the old one only once it is complete. False, with the reason, on
// any failure, also when the text would be larger than Read takes; the old
// file is then untouched.
bool Write(const QString& path, const Image& image, QString* error = nullptr);

} // namespace FrequencyFile
