// The saved-search file as anyone may have left it: no content may crash the
// reader, and what it makes of a file must survive a rewrite unchanged.
#include "files/searchfile.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SearchListFile file = SearchListFile::parse(bytes);
    const QList<SavedSearch> records = file.records();
    check(records.size() == file.recordCount());

    // A rewrite keeps every record and every line that is not one.
    const SearchListFile again = SearchListFile::parse(file.text());
    check(again.recordCount() == file.recordCount());
    check(again.damagedLines() == file.damagedLines());
    check(again.text() == file.text());
    const QList<SavedSearch> back = again.records();
    for (qsizetype i = 0; i < records.size(); ++i) {
        check(back[i].index == i);
        check(back[i].name == records[i].name);
        check(back[i].lower == records[i].lower && back[i].upper == records[i].upper);
    }

    // A record added under a storable name reads back as written; deleting
    // one loses only that one.
    const QString name = QString::fromUtf8(bytes.left(40));
    if (StorableSearchName(name)) {
        const double lower = RoundSearchLimit(records.isEmpty() ? 146.52 : records.first().lower);
        file.append({0, lower, 148.005, name});
        const QList<SavedSearch> added = SearchListFile::parse(file.text()).records();
        check(added.size() == records.size() + 1);
        check(added.last().name == name && added.last().lower == lower);
    }
    if (!records.isEmpty()) {
        check(file.removeRecord(0));
        const SearchListFile removed = SearchListFile::parse(file.text());
        check(removed.damagedLines() == again.damagedLines());
        check(removed.recordCount() == file.recordCount());
    }
    return 0;
}
