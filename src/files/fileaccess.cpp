#include "fileaccess.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileAccess {

namespace {

// The kind in "The file is too large for ...".
const char* what(Kind kind)
{
    switch (kind) {
    case Kind::FrequencyFile: return "a frequency file";
    case Kind::SearchList: return "the search list";
    case Kind::Apf: return "an APF file";
    case Kind::Help: break;
    }
    return "the help file";
}

bool fail(Failure* failure, Failure::Why why, const QString& text)
{
    if (failure)
        *failure = {why, text};
    return false;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What a file tells of its last failure. Qt loses the reason of some (a
// temporary name too long for the file system, a write cut short), which
// errno, taken at once after the failing call, still holds.
QString reasonOf(const QFileDevice& file, int error)
{
    static const QString unknown = QFile().errorString();
    const QString said = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    if (!said.isEmpty() && said != unknown)
        return said;
    return error != 0 ? systemReason(error) : QStringLiteral("The file system refused the data");
}

// For a call on `file` that just failed: false, with its reason (errno
// taken before anything else can change it).
bool failed(const QFileDevice& file, QString* error)
{
    const int e = errno;
    if (error)
        *error = reasonOf(file, e);
    return false;
}

bool failSystem(Failure* failure, int error)
{
    if (error == ENOENT)
        return fail(failure, Failure::Missing, QStringLiteral("File not found"));
    if (error == EEXIST)
        return fail(failure, Failure::Exists, systemReason(error));
    return fail(failure, Failure::System, systemReason(error));
}

bool failNotAFile(Failure* failure)
{
    return fail(failure, Failure::NotAFile, QStringLiteral("Not a file"));
}

bool failTooLarge(Failure* failure, Kind kind, qint64 size)
{
    const QString kindText = QString::fromLatin1(what(kind));
    return fail(failure, Failure::TooLarge,
                size >= 0 ? QStringLiteral("The file is too large for %1 (%2 bytes)").arg(kindText).arg(size)
                          : QStringLiteral("The file is too large for %1").arg(kindText));
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// open(2) that never waits: a FIFO without a writer or a device that would
// block opens (or is refused) at once.
int openNoWait(const QString& path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(native(path).constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// The descriptor kept only when it is a plain file; then made blocking again
// (which changes nothing for a plain file, but reads and writes need not
// think about it).
bool plainFile(int fd, struct stat* st, Failure* failure)
{
    if (::fstat(fd, st) != 0) {
        const int e = errno;
        ::close(fd);
        return failSystem(failure, e);
    }
    if (!S_ISREG(st->st_mode)) {
        ::close(fd);
        return failNotAFile(failure);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

// A name taken by something other than a plain file (a FIFO, a device, a
// folder) is refused before it is opened at all.
bool takenByOther(const QString& path, Failure* failure)
{
    struct stat st;
    if (::stat(native(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return !failNotAFile(failure);
    return false;
}

// A file opened on a descriptor keeps no name of its own; this one tells
// the name it was opened under.
class NamedFile : public QFile {
public:
    explicit NamedFile(const QString& path) : path_(path) {}
    QString fileName() const override { return path_; }

private:
    QString path_;
};

std::unique_ptr<QFile> wrap(int fd, const QString& path, QIODevice::OpenMode mode, Failure* failure)
{
    auto file = std::make_unique<NamedFile>(path);
    if (!file->open(fd, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        fail(failure, Failure::System, file->errorString());
        ::close(fd);
        return nullptr;
    }
    return file;
}

} // namespace

QString TooLargeToWrite(Kind kind, qint64 bytes)
{
    if (bytes <= MaxBytes(kind))
        return QString();
    return QStringLiteral("The file would be too large for %1 (%2 bytes; at most %3)")
        .arg(QString::fromLatin1(what(kind)))
        .arg(bytes)
        .arg(MaxBytes(kind));
}

std::unique_ptr<QFile> OpenToRead(const QString& path, Kind kind, Failure* failure)
{
    if (path.isEmpty()) {
        fail(failure, Failure::Missing, QStringLiteral("File not found"));
        return nullptr;
    }
    struct stat st;
    if (::stat(native(path).constData(), &st) != 0) {
        failSystem(failure, errno);
        return nullptr;
    }
    // Refused before it is opened, and again on what was opened.
    if (!S_ISREG(st.st_mode)) {
        failNotAFile(failure);
        return nullptr;
    }
    if (st.st_size > MaxBytes(kind)) {
        failTooLarge(failure, kind, st.st_size);
        return nullptr;
    }
    const int fd = openNoWait(path, O_RDONLY);
    if (fd < 0) {
        failSystem(failure, errno);
        return nullptr;
    }
    if (!plainFile(fd, &st, failure))
        return nullptr;
    if (st.st_size > MaxBytes(kind)) {
        ::close(fd);
        failTooLarge(failure, kind, st.st_size);
        return nullptr;
    }
    return wrap(fd, path, QIODevice::ReadOnly, failure);
}

std::optional<QByteArray> ReadWhole(const QString& path, Kind kind, Failure* failure)
{
    const std::unique_ptr<QFile> file = OpenToRead(path, kind, failure);
    if (!file)
        return std::nullopt;
    const qint64 max = MaxBytes(kind);
    QByteArray data;
    data.reserve(qsizetype(qMin(file->size(), max) + 1));
    char chunk[64 * 1024];
    for (;;) {
        errno = 0;
        const qint64 n = file->read(chunk, sizeof chunk);
        if (n < 0) {
            fail(failure, Failure::System, reasonOf(*file, errno));
            return std::nullopt;
        }
        if (n == 0)
            return data;
        data.append(chunk, qsizetype(n));
        // The size said it fits; a file that grows meanwhile is not read on.
        if (data.size() > max) {
            failTooLarge(failure, kind, -1);
            return std::nullopt;
        }
    }
}

bool Check(const QString& path, Kind kind, Failure* failure)
{
    return OpenToRead(path, kind, failure) != nullptr;
}

namespace {

// A file opened for writing: refused when its name is taken by something
// other than a plain file, and checked again on what was opened.
std::unique_ptr<QFile> openToWrite(const QString& path, int flags, QIODevice::OpenMode mode, Failure* failure)
{
    if (path.isEmpty()) {
        fail(failure, Failure::Missing, QStringLiteral("File not found"));
        return nullptr;
    }
    if (takenByOther(path, failure))
        return nullptr;
    const int fd = openNoWait(path, flags, 0666);
    struct stat st;
    if (fd < 0) {
        failSystem(failure, errno);
        return nullptr;
    }
    if (!plainFile(fd, &st, failure))
        return nullptr;
    return wrap(fd, path, mode, failure);
}

} // namespace

std::unique_ptr<QFile> OpenToAppend(const QString& path, Failure* failure)
{
    return openToWrite(path, O_RDWR | O_APPEND | O_CREAT, QIODevice::ReadWrite | QIODevice::Append, failure);
}

std::unique_ptr<QFile> CreateNew(const QString& path, Failure* failure)
{
    // O_EXCL: never an existing file, nor the target of a link.
    return openToWrite(path, O_RDWR | O_CREAT | O_EXCL, QIODevice::ReadWrite, failure);
}

bool RenameNew(const QString& from, const QString& to, QString* error)
{
    const QByteArray source = native(from);
    const QByteArray target = native(to);
    int result = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
        // A file system that cannot refuse the replacing itself.
        struct stat st;
        if (::lstat(target.constData(), &st) == 0)
            errno = EEXIST;
        else
            result = ::rename(source.constData(), target.constData());
    }
    if (result != 0 && error)
        *error = systemReason(errno);
    return result == 0;
}

bool WriteAll(QFileDevice& file, QByteArrayView data, QString* error)
{
    qsizetype done = 0;
    while (done < data.size()) {
        // A write the file system cuts short says nothing; the next one
        // fails with the system's reason.
        errno = 0;
        const qint64 n = file.write(data.data() + done, data.size() - done);
        if (n <= 0)
            return failed(file, error);
        done += qsizetype(n);
    }
    errno = 0;
    if (!file.flush())
        return failed(file, error);
    return true;
}

bool ReplaceWhole(const QString& path, QByteArrayView data, QString* error)
{
    Failure refused;
    if (path.isEmpty() || takenByOther(path, &refused)) {
        if (error)
            *error = path.isEmpty() ? QStringLiteral("Bad file name") : refused.text;
        return false;
    }
    QSaveFile file(path);
    // Unbuffered, so that every write meets the file system at once: a
    // buffered write that fails only when the file is committed can leave
    // a cut file reported as saved.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file, error);
    if (!WriteAll(file, data, error)) {
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (!file.commit())
        return failed(file, error);
    return true;
}

bool ReplaceWhole(const QString& path, Kind kind, QByteArrayView data, QString* error, bool* tooLarge)
{
    const QString refused = TooLargeToWrite(kind, data.size());
    if (tooLarge)
        *tooLarge = !refused.isEmpty();
    if (!refused.isEmpty()) {
        if (error)
            *error = refused;
        return false;
    }
    return ReplaceWhole(path, data, error);
}

} // namespace FileAccess
