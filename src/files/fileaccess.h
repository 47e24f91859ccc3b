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
    FrequencyFile,   // about 34 KB; bound 4 MiB
    SearchList,      // some 20,000 searches; bound 1 MiB
    Apf,             // bound 2 MiB
    Help,            // bound 16 MiB (checked, handed to the viewer)
};

// The most bytes a file of the kind may hold.
constexpr qint64 MaxBytes(Kind kind)
{
    switch (kind) {
    case Kind::FrequencyFile: return 4 * 1024 * 1024;
    case Kind::SearchList: return 1024 * 1024;
    case Kind::Apf: return 2 * 1024 * 1024;
    case Kind::Help: break;
    }
    return 16 * 1024 * 1024;
}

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

} // namespace FileAccess
