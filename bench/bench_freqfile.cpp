// Frequency files: Open and Save of a whole file through the console's own
// commands (dialog answered at once), for a file as New writes it (34 KB)
// and for one with every channel and talkgroup programmed and tagged.
#include "bench.h"

#include "console/frequencyfiles.h"
#include "console/gridlayout.h"
#include "console_bc895xlt/form4.h"
#include "link/module1.h"
#include "link/prompt.h"
#include "widgets/flexgrid.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace {

// Fills all 300 channel rows and 1000 talkgroup rows. Channel r runs at 150 + r × 0.0125 MHz, so
// row 1 is "150.0125".
FrequencyFile::Image programmed()
{
    FrequencyFile::Image image;
    for (int r = 1; r <= 300; ++r) {
        const QStringList row = {QString::number(r), QString::number(150 + r * 0.0125, 'f', 4), "X", " ", " ", "X",
                                 "100.0", QString("CHANNEL %1 COUNTY FIRE DISP").arg(r, 3, 10, QChar('0'))};
        for (int c = 0; c < 8; ++c)
            image.channel(r, c) = row[c];
    }
    for (int r = 1; r <= 1000; ++r) {
        // Splits r−1 into hundreds, tens and ones+1, so row 1 is (0,0,1) and row 1000 is (9,9,10).
        // The ID is r×16 padded to six digits: "000016" up to "016000".
        image.talkgroup(r, 0) = TalkgroupRowLabel((r - 1) / 100, (r - 1) / 10 % 10, (r - 1) % 10 + 1);
        image.talkgroup(r, 1) = QString("%1").arg(r * 16, 6, 10, QChar('0'));
        image.talkgroup(r, 2) = QString("TALKGROUP %1 POLICE DISPATCH").arg(r, 4, 10, QChar('0'));
        // Tags one row in ten: rows 1, 11, 21 and so on.
        image.talkgroup(r, 3) = r % 10 == 1 ? "X" : "";
    }
    return image;
}

// Median milliseconds of `rounds` runs of `fn`.
template <typename Fn>
double medianMs(int rounds, Fn fn)
{
    std::vector<double> t;
    for (int i = 0; i < rounds; ++i) {
        const double t0 = bench::now();
        fn();
        t.push_back(1000 * (bench::now() - t0));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void run()
{
    QTemporaryDir dir;
    QString answer;
    // Every prompt gets `answer` as its text and Yes. `answer` is captured by reference, so
    // setting it before a call decides which path that call's file dialog yields.
    Prompt::setResponder([&answer](const Prompt::Request&) {
        Prompt::Reply r;
        r.text = answer;
        r.answer = Prompt::Yes;
        return r;
    });
    Form4 form;   // the grids, not shown, no port
    LayoutChannelGrid(*form.MSFlexGrid1, Bc895ChannelHeaders());
    LayoutTalkgroupGrid(*form.MSFlexGrid2, TalkgroupHeaders(QStringLiteral("Channel")));
    const FrequencyFiles::Console files{&form, &form.Dlg1.FileName, QStringLiteral("BC895"), false};

    // As New writes it.
    const QString empty = dir.filePath("new.kff");
    // Set before New so its dialog names new.kff.
    answer = empty;
    FrequencyFiles::New(files);
    const QString full = dir.filePath("full.kff");
    FrequencyFile::Write(full, programmed());

    const int rounds = 41;
    for (const QString& path : {empty, full}) {
        answer = path;
        const double open = medianMs(rounds, [&] { FrequencyFiles::Open(files); });
        const double save = medianMs(rounds, [&] {
            // Set before each Save, so every round starts from the same flag whatever the Open or
            // the previous Save left.
            Module1::ScanlistDirty = true;
            FrequencyFiles::Save(files);
        });
        bench::print(QStringLiteral("%1 (%2 bytes): open %3 ms, save %4 ms (target: each well under 50 ms)")
                         .arg(path == empty ? "file as New writes it" : "every channel and talkgroup programmed")
                         .arg(QFileInfo(path).size())
                         .arg(open, 0, 'f', 2)
                         .arg(save, 0, 'f', 2));
    }
    // Cleared so later benchmarks no longer get this file name and Yes.
    Prompt::setResponder(nullptr);
}

} // namespace

KELMORA_BENCH("frequency files", run);
