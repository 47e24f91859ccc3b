// The saved searches at the largest list the program reads (just under the
// file's size limit): reading and listing it, and the whole-file rewrite of a
// delete. Both run while the user waits on the console.
#include "bench.h"

#include "files/searchfile.h"

#include <QListWidget>
#include <QTemporaryDir>

namespace {

void run()
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < kSearchListMaxBytes - 64; ++i)
        bytes += FormatSearchRecord({i, 146.52, 148.005, QStringLiteral("Search number %1").arg(i)});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Searchlist.txt"));
    const SearchListFile made = SearchListFile::parse(bytes);
    if (!WriteSearchListFile(path, made, nullptr)) {
        bench::print(QStringLiteral("cannot write %1").arg(path));
        return;
    }

    // Read and list, as a console's load and every change do.
    double t0 = bench::now();
    std::optional<SearchListFile> file = ReadSearchListFile(path, nullptr);
    QListWidget list;
    for (const SavedSearch& r : file->records())
        list.addItem(r.name);
    const double listed = bench::now() - t0;

    // Delete one: the whole file rewritten.
    t0 = bench::now();
    file->removeRecord(file->recordCount() / 2);
    WriteSearchListFile(path, *file, nullptr);
    const double rewritten = bench::now() - t0;

    bench::print(QStringLiteral("saved searches: %1 records (%2 KiB): read and listed in %3 ms, "
                                "one deleted and the file rewritten in %4 ms")
                     .arg(list.count())
                     .arg(bytes.size() / 1024)
                     .arg(listed * 1000, 0, 'f', 1)
                     .arg(rewritten * 1000, 0, 'f', 1));
}

} // namespace

KELMORA_BENCH("saved searches", run);
