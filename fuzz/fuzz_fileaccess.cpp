// The one routine through which the program opens its files, with any name
// a user may choose and any contents: a file created is read back as it was
// written, appended to, replaced whole and renamed without ever replacing
// another, a file larger than a kind's bound is refused by its size, and
// nothing is left in the folder but the files made. (FIFOs, devices and
// folders, which a fuzzer cannot make, are in its unit test.)
#include "fileaccess.h"
#include "fuzzcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

constexpr FileAccess::Kind kKinds[] = {FileAccess::Kind::FrequencyFile, FileAccess::Kind::SearchList,
                                       FileAccess::Kind::Apf, FileAccess::Kind::Help};

// The size field: values below this pick a size just around a kind's bound
// (bound - 1, bound, bound + 1); the others keep the contents as they come.
constexpr int kAroundBounds = 3 * int(std::size(kKinds));

// The file at `path` holds `head` and then `tail`: every kind reads it back
// whole within its bound, and refuses it by its size beyond. (In two parts,
// so that a file of many megabytes is not copied once more to say so.)
void checkHolds(const QString& path, QByteArrayView head, QByteArrayView tail = {})
{
    const qsizetype size = head.size() + tail.size();
    check(QFileInfo(path).size() == size);
    for (FileAccess::Kind kind : kKinds) {
        FileAccess::Failure failure;
        const std::optional<QByteArray> read = FileAccess::ReadWhole(path, kind, &failure);
        const bool fits = size <= FileAccess::MaxBytes(kind);
        if (fits)
            check(read && read->size() == size && QByteArrayView(*read).first(head.size()) == head
                  && QByteArrayView(*read).sliced(head.size()) == tail);
        else
            check(!read && failure.why == FileAccess::Failure::TooLarge);
        check(FileAccess::Check(path, kind) == fits);
    }
}

// `pattern` over and over, `size` bytes in all. Built in one buffer kept
// from run to run: fresh pages of many megabytes each run would cost more
// than the rest of the run.
QByteArray repeatedTo(QByteArrayView pattern, qsizetype size)
{
    static QByteArray buffer;
    buffer.resize(size);
    char* d = buffer.data();
    if (pattern.isEmpty()) {
        std::memset(d, 'x', size_t(size));
        return buffer;
    }
    qsizetype filled = qMin(pattern.size(), size);
    std::memcpy(d, pattern.data(), size_t(filled));
    while (filled < size) {
        const qsizetype n = qMin(filled, size - filled);
        std::memcpy(d + filled, d, size_t(n));
        filled += n;
    }
    return buffer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte: how long the name is; then the name, then the size
    // field, then the contents (around a bound: repeated to that size).
    if (size < 1 || !folder().isValid())
        return 0;
    const size_t nameLength = qMin<size_t>(data[0], size - 1);
    QString name = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(nameLength));
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.remove(QChar(0));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return 0;
    size_t at = 1 + nameLength;
    const int sizeField = at < size ? data[at++] : 0xFF;
    const QByteArrayView given(data + at, qsizetype(size - at));
    const QByteArray contents = sizeField < kAroundBounds
        ? repeatedTo(given, FileAccess::MaxBytes(kKinds[sizeField / 3]) + sizeField % 3 - 1)
        : given.toByteArray();
    const QDir dir(folder().path());
    // Joined by hand: QDir takes a name starting with ":" for a resource.
    const QString path = dir.path() + QLatin1Char('/') + name;
    const QString other = dir.path() + QStringLiteral("/other");
    const auto entries = [&] {
        return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    };

    FileAccess::Failure failure;
    std::unique_ptr<QFile> made = FileAccess::CreateNew(path, &failure);
    if (!made) {
        // Only a name the file system cannot take (too long, not encodable).
        check(failure.why == FileAccess::Failure::System && !failure.text.isEmpty());
        check(entries().isEmpty());
        return 0;
    }
    // Made in the folder under the name given, nowhere else.
    check(entries() == QStringList{name});
    check(FileAccess::WriteAll(*made, contents, nullptr));
    made.reset();
    check(!FileAccess::CreateNew(path, &failure) && failure.why == FileAccess::Failure::Exists);
    checkHolds(path, contents);

    std::unique_ptr<QFile> appended = FileAccess::OpenToAppend(path);
    check(appended && FileAccess::WriteAll(*appended, contents.left(7), nullptr));
    appended.reset();
    checkHolds(path, contents, contents.left(7));

    // Replaced whole, or (a name too long for the temporary it is written
    // through) refused with the system's reason and left as it was.
    QString error;
    if (FileAccess::ReplaceWhole(path, contents.right(5), &error)) {
        checkHolds(path, contents.right(5));
    } else {
        check(!error.isEmpty() && error != QFile().errorString());
        checkHolds(path, contents, contents.left(7));
    }
    // A short one: a file around a bound is written once already.
    check(FileAccess::ReplaceWhole(other, contents.left(64), &error));
    if (name != QLatin1String("other")) {
        const std::optional<QByteArray> kept = FileAccess::ReadWhole(path, FileAccess::Kind::Help);
        check(!FileAccess::RenameNew(other, path, &error));
        check(FileAccess::ReadWhole(path, FileAccess::Kind::Help) == kept);
    }
    // Only the files made are there: no temporary is left over.
    check(entries().size() == (name == QLatin1String("other") ? 1 : 2));
    QFile::remove(path);
    QFile::remove(other);
    return 0;
}
