// How the program opens every file it reads or writes: the frequency files,
// Searchlist.txt, APF files, the wave recordings and the help file. Only a
// plain file is read or written; a FIFO, a device or a folder under one of
// those names is refused without waiting on it (every open is non-blocking
// and the file's type is checked on the opened descriptor, so nothing can
// swap the file between the check and the open), and a file larger than its
// kind allows is refused before it is read. Writes report the system's own
// reason when the file system refuses them ("No space left on device").
// Plain code without widgets.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>

class QFile;
class QFileDevice;

namespace FileAccess {

// The kinds of file the program reads, each with its size bound.
enum class Kind {
    FrequencyFile,
    SearchList,
    Apf,
    Help,   // checked, then handed to the viewer
};

// The size bounds. Each is set from the largest file of its kind that the
// program itself writes, with room; the writers refuse to go past them, so
// that the program never writes a file it would refuse to read back.
//
// A frequency file holds 300 channel and 1000 talkgroup lines. A channel line
// stays under 1.1 KB (its longest field a tag imported from an APF line of at
// most 1 KiB, the rest under 40 bytes), a talkgroup line under 1.1 KB with a
// tag of 1,000 characters: under 1.5 MB in all, so 4 MiB leaves room. (Tags
// typed into the BC245XLT console have no length of their own; a memory they
// push past the bound is refused when it is saved.)
constexpr qint64 kMaxFrequencyFileBytes = 4 * 1024 * 1024;
// A saved search takes some 40 bytes and its name; 1 MiB holds the BC245XLT
// console's 200 searches with names of over 1,000 characters each, or some
// 20,000 searches of ordinary names, and is still read and listed at once.
constexpr qint64 kMaxSearchListBytes = 1024 * 1024;
// One export appends at most 300 lines of at most 1 KiB (the line bound of
// the APF reader) and an ordinary line takes some 45 bytes: 2 MiB holds
// several exports of the longest tags, or over a hundred of full memories.
constexpr qint64 kMaxApfBytes = 2 * 1024 * 1024;
constexpr qint64 kMaxHelpBytes = 16 * 1024 * 1024;

// The most bytes a file of the kind may hold.
constexpr qint64 MaxBytes(Kind kind)
{
    switch (kind) {
    case Kind::FrequencyFile: return kMaxFrequencyFileBytes;
    case Kind::SearchList: return kMaxSearchListBytes;
    case Kind::Apf: return kMaxApfBytes;
    case Kind::Help: break;
    }
    return kMaxHelpBytes;
}

// Why a file of `bytes` bytes may not be written as the kind ("The file
// would be too large for a frequency file (... bytes; at most ...)"), or ""
// when it may: nothing is written that the reader would refuse.
QString TooLargeToWrite(Kind kind, qint64 bytes);

// Why a file was refused, and the words the user is shown.
struct Failure {
    enum Why { Missing, NotAFile, TooLarge, Exists, System } why = System;
    QString text;   // "File not found", "Not a file", "The file is too large for ...", or the system's reason
};

// Opens a plain file of the kind for reading. Null, with the reason, when it
// is missing, is not a plain file, is too large, or cannot be opened.
std::unique_ptr<QFile> OpenToRead(const QString& path, Kind kind, Failure* failure = nullptr);
// The whole file as OpenToRead opens it, never more than its bound (a file
// that grows while it is read is refused as too large).
std::optional<QByteArray> ReadWhole(const QString& path, Kind kind, Failure* failure = nullptr);
// True when the file could be opened for reading as its kind (not opened).
bool Check(const QString& path, Kind kind, Failure* failure = nullptr);

// Opens a file to add to its end, created when missing; also readable, so
// that its last byte can be looked at. A name that is taken by something
// other than a plain file is refused.
std::unique_ptr<QFile> OpenToAppend(const QString& path, Failure* failure = nullptr);
// Creates a new plain file for writing (and reading); never opens, replaces
// or follows anything already under that name (Failure::Exists).
std::unique_ptr<QFile> CreateNew(const QString& path, Failure* failure = nullptr);
// Gives a file another name in the same file system, never replacing what
// holds that name already. False, with the system's reason, when it cannot.
bool RenameNew(const QString& from, const QString& to, QString* error);

// Writes all of `data` to an open file. False, with the system's reason,
// when the file system takes only part of it.
bool WriteAll(QFileDevice& file, QByteArrayView data, QString* error);
// Replaces the file at `path` whole or not at all: the data goes to a
// temporary file beside it that takes the name only once it is complete. A
// name taken by something other than a plain file is refused. False, with
// the reason, on any failure; the old file is then untouched.
bool ReplaceWhole(const QString& path, QByteArrayView data, QString* error);
// The same for a file of `kind`: refused, with nothing written, when the
// data is more than the kind's reader takes (TooLargeToWrite; `tooLarge`
// then tells the caller, which may know a way out to offer).
bool ReplaceWhole(const QString& path, Kind kind, QByteArrayView data, QString* error, bool* tooLarge = nullptr);

} // namespace FileAccess
