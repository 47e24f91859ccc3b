// APF files at the largest size the reader takes (just under 2 MiB, 110,375
// short records): how long the window is held by listing the file in the
// import window, by "Select All", by "Import Now", and by the export
// window's next-channel proposal. Each runs inside one window event.
#include "bench.h"

#include "console_bc895xlt/form4.h"
#include "dialogs/form7.h"
#include "dialogs/form8.h"
#include "files/apffile.h"
#include "link/module1.h"
#include "link/prompt.h"
#include "widgets/checklist.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

constexpr int kRecords = 110375;

void run()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.apf"));
    {
        QByteArray bytes;
        bytes.reserve(kRecords * 19);
        for (int i = 1; i <= kRecords; ++i)
            bytes += QStringLiteral(",%1,150.0,,,,\r\n").arg(i % 30000, 6, 10, QLatin1Char('0')).toLatin1();
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            bench::print(QStringLiteral("cannot write %1").arg(path));
            return;
        }
    }
    Prompt::setResponder([&path](const Prompt::Request&) {
        Prompt::Reply r;
        r.text = path;
        return r;
    });
    Module1::Model = QStringLiteral("BC895");
    auto* console = new Form4;
    console->Show();
    console->Scantimer.stop();

    double t0 = bench::now();
    const int read = ReadApfFile(path).records.size();
    const double reading = bench::now() - t0;
    t0 = bench::now();
    Form7* import = Form7::Open();
    QCoreApplication::processEvents();   // the list shown
    const double listed = bench::now() - t0;
    if (!import || import->List1->ListCount() != kRecords) {
        bench::print(QStringLiteral("the import window did not list the file"));
        delete console;
        return;
    }
    t0 = bench::now();
    import->Command2_Click();
    QCoreApplication::processEvents();
    const double selected = bench::now() - t0;
    t0 = bench::now();
    import->Command3_Click();
    QCoreApplication::processEvents();
    const double imported = bench::now() - t0;

    t0 = bench::now();
    Form8* exportWindow = Form8::Open();   // lists the channels, then proposes the next one
    QCoreApplication::processEvents();
    const double proposed = bench::now() - t0;
    const QString next = exportWindow ? exportWindow->Text1->text() : QString();

    bench::print(QStringLiteral("reading the file alone: %1 records in %2 ms").arg(read).arg(1000 * reading, 0, 'f', 1));
    bench::print(QStringLiteral("%1 records, %2 bytes: import window lists them in %3 ms, Select All %4 ms, "
                                "Import Now %5 ms; export window proposes channel %6 in %7 ms (target: each under 500 ms)")
                     .arg(kRecords)
                     .arg(QFileInfo(path).size())
                     .arg(1000 * listed, 0, 'f', 1)
                     .arg(1000 * selected, 0, 'f', 1)
                     .arg(1000 * imported, 0, 'f', 1)
                     .arg(next)
                     .arg(1000 * proposed, 0, 'f', 1));
    delete console;   // its dialogs with it
    Prompt::setResponder(nullptr);
}

} // namespace

KELMORA_BENCH("APF files", run);
