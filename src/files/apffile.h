// APF files: plain-text channel lists other programs exchange, one record of
// seven double-quoted fields per line, ended by CR LF. Reading goes record by
// record, so one malformed line is skipped (and counted) without shifting the
// records after it.
#pragma once

#include "files/fileaccess.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

struct ApfRecord {
    QString ApfLead;
    QString ApfChannel;
    QString ApfFrequency;   // as read: normalised to "##0.0000"
    QString ApfMode;
    QString ApfDelay;
    QString ApfLockout;
    QString ApfTag;
};
// Moved in memory as it stands when a list of records grows (its texts are).
Q_DECLARE_TYPEINFO(ApfRecord, Q_RELOCATABLE_TYPE);

struct ApfReadResult {
    QVector<ApfRecord> records;   // the good records, in file order
    int skipped = 0;              // lines that were not a record of seven sound fields
    QString lastChannel;          // ApfChannel of the file's last line of seven fields, whatever its frequency
    QString error;                // empty, or why the file as a whole was refused
    bool missing = false;         // refused because there is no such file
};

// Files and lines beyond these are refused whole, before they are held in memory.
constexpr qint64 kApfMaxFileBytes = FileAccess::MaxBytes(FileAccess::Kind::Apf);
constexpr int kApfMaxLineBytes = 1024;

// The records of a file's contents (8-bit text).
ApfReadResult ReadApfText(const QByteArray& bytes);
// The records of a file; a file that cannot be opened, is no plain file (a
// FIFO is refused at once) or is too large gives its error and no records.
ApfReadResult ReadApfFile(const QString& path);

// A frequency field as a grid frequency: a number of MHz that fits the
// scanner's eight-digit field, as "##0.0000"; nothing for anything else.
std::optional<QString> NormaliseApfFrequency(const QString& text);

// "am " for 108 < f < 137 and 200 < f < 400 MHz, otherwise (a text that is no
// number included) "nfm".
QString ApfModeFor(const QString& frequencyText);

// One record as its line: the seven fields quoted, unchanged, CR LF.
QByteArray ApfLine(const ApfRecord& record);

// Why the reader would not take the record's line back as written: longer
// than kApfMaxLineBytes, or a field holding a double quote or a line break,
// which the format writes unescaped ("holds a double quote in its alpha
// tag"); empty when it would.
QString ApfLineFault(const ApfRecord& record);

// Appends the records' lines to the file (created when missing). A file whose
// last line lacks its line end gets one first, so its last record and the
// first new one stay apart. False with the reason when it cannot be written,
// and, with nothing written, when a line would not fit or the file would grow
// past kApfMaxFileBytes (then `tooLarge` is set): the reader would then
// refuse the whole file.
bool AppendApfRecords(const QString& path, const QVector<ApfRecord>& records, QString* error, bool* tooLarge = nullptr);
