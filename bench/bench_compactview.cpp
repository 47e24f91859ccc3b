// The compact view's cost while it is shown: the program's share of a core
// while the BC895XLT console polls a scanner at 9600 baud, with the view
// open (console hidden) against without it (console shown), in alternating
// rounds; and the copy's own time, which it spends a hundred times a second.
#include "bench.h"

#include "console/compactview.h"
#include "console_bc895xlt/form4.h"
#include "link/module1.h"
#include "link/prompt.h"

#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The program's share of one core over `ms` of its own event loop.
double cpuShare(int ms)
{
    const double cpu0 = bench::threadCpuSeconds();
    const double t0 = bench::now();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return (bench::threadCpuSeconds() - cpu0) / (bench::now() - t0);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void run()
{
    Prompt::setResponder([](const Prompt::Request&) { return Prompt::Reply{}; });
    auto scanner = bench::startPacedSim(sim::Model::BC895, 9600);
    if (!scanner)
        return;
    // Scanning: the display changes little, as while the view sits on screen.
    scanner->update([](sim::ScannerState& s) { s.mode = "MD00"; });
    Module1::Model = QStringLiteral("BC895");
    auto form = std::make_unique<Form4>();
    form->Show();   // polling from here on

    const int rounds = 7, ms = 2000;
    std::vector<double> without, with, added;
    cpuShare(500);   // settle
    for (int r = 0; r < rounds; ++r) {
        const double off = cpuShare(ms);
        form->mnuQV_Click();
        const double on = cpuShare(ms);
        if (CompactView* view = CompactView::Find(form.get()))
            view->close();
        without.push_back(off);
        with.push_back(on);
        added.push_back(on - off);
    }
    bench::print(QStringLiteral("CPU share polling at 9600 baud: %1 % of a core without the view (console shown), "
                                "%2 % with the view open (console hidden); the view adds %3 % (target < 1 %)")
                     .arg(100 * median(without), 0, 'f', 2)
                     .arg(100 * median(with), 0, 'f', 2)
                     .arg(100 * median(added), 0, 'f', 2));

    // The copy alone, on a display whose texts change at every copy.
    form->mnuQV_Click();
    CompactView* view = CompactView::Find(form.get());
    form->Scantimer.stop();
    if (view) {
        view->Timer1.stop();
        const int copies = 20000;
        const double cpu0 = bench::threadCpuSeconds();
        for (int i = 0; i < copies; ++i) {
            form->Frequency->setText(QString::number(146.52 + (i % 7) * 0.0125, 'f', 4));
            view->Timer1_Timer();
        }
        const double each = (bench::threadCpuSeconds() - cpu0) / copies;
        bench::print(QStringLiteral("one copy of the display: %1 us; at 100 copies a second %2 % of a core")
                         .arg(1e6 * each, 0, 'f', 2)
                         .arg(100 * 100 * each, 0, 'f', 3));
        view->close();
    }
    form->MSComm1.setPortOpen(false);
    form.reset();
    Prompt::setResponder(nullptr);
}

} // namespace

KELMORA_BENCH("compact view", run);
