// The one routine through which the program opens its files, with any name
// a user may choose and any contents: a file created is read back as it was
// written, appended to, replaced whole and renamed without ever replacing
// another, and nothing is left in the folder but the files made. (FIFOs,
// devices and folders, which a fuzzer cannot make, are in its unit test.)
#include "fileaccess.h"
#include "fuzzcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte: how long the name is; then the name, then the contents.
    if (size < 1 || !folder().isValid())
        return 0;
    const size_t nameLength = qMin<size_t>(data[0], size - 1);
    QString name = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(nameLength));
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.remove(QChar(0));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return 0;
    const QByteArray contents(reinterpret_cast<const char*>(data + 1 + nameLength), qsizetype(size - 1 - nameLength));
    const QDir dir(folder().path());
    // Joined by hand: QDir takes a name starting with ":" for a resource.
    const QString path = dir.path() + QLatin1Char('/') + name;
    const QString other = dir.path() + QStringLiteral("/other");

    FileAccess::Failure failure;
    std::unique_ptr<QFile> made = FileAccess::CreateNew(path, &failure);
    if (!made) {
        // Only a name the file system cannot take (too long, not encodable).
        check(failure.why == FileAccess::Failure::System && !failure.text.isEmpty());
        check(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty());
        return 0;
    }
    check(made->fileName() == path);
    check(FileAccess::WriteAll(*made, contents, nullptr));
    made.reset();
    check(!FileAccess::CreateNew(path, &failure) && failure.why == FileAccess::Failure::Exists);

    for (FileAccess::Kind kind : {FileAccess::Kind::FrequencyFile, FileAccess::Kind::SearchList, FileAccess::Kind::Apf,
                                  FileAccess::Kind::Help}) {
        const std::optional<QByteArray> read = FileAccess::ReadWhole(path, kind, &failure);
        check(read && *read == contents);
        check(FileAccess::Check(path, kind));
    }
    std::unique_ptr<QFile> appended = FileAccess::OpenToAppend(path);
    check(appended && FileAccess::WriteAll(*appended, contents.left(7), nullptr));
    appended.reset();
    check(FileAccess::ReadWhole(path, FileAccess::Kind::Help) == contents + contents.left(7));

    // Replaced whole, or (a name too long for the temporary it is written
    // through) refused with the system's reason and left as it was.
    QString error;
    const QByteArray before = contents + contents.left(7);
    if (FileAccess::ReplaceWhole(path, contents.right(5), &error)) {
        check(FileAccess::ReadWhole(path, FileAccess::Kind::Help) == contents.right(5));
    } else {
        check(!error.isEmpty() && error != QFile().errorString());
        check(FileAccess::ReadWhole(path, FileAccess::Kind::Help) == before);
    }
    check(FileAccess::ReplaceWhole(other, contents, &error));
    if (name != QLatin1String("other")) {
        const std::optional<QByteArray> kept = FileAccess::ReadWhole(path, FileAccess::Kind::Help);
        check(!FileAccess::RenameNew(other, path, &error));
        check(FileAccess::ReadWhole(path, FileAccess::Kind::Help) == kept);
    }
    // Only the files made are there: no temporary is left over.
    const QStringList left = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    check(left.size() == (name == QLatin1String("other") ? 1 : 2));
    QFile::remove(path);
    QFile::remove(other);
    return 0;
}
