// The command exchange: how many exchanges a second the program makes with a
// scanner that answers at once, and how close to the wire time it stays with
// a scanner at 9600 baud, at what share of a processor; then with replies
// and unasked lines whose length changes from one to the next, as the trunk
// loops meet them (a talkgroup reported, then none).
#include "bench.h"

#include "link/consolewindow.h"
#include "link/module1.h"

namespace {

class BareConsole : public ConsoleWindow {
public:
    BareConsole() : ConsoleWindow(QStringLiteral("BC895")) {}
    void Form_Load() override {}
    void Scantimer_Timer() override {}
};

// Two long replies of one kind, then a short one, over and over; `pending`:
// the reply is "OK" and the line of changing length follows it unasked.
void changingLengths(sim::ScannerSim& scanner, bool pending)
{
    const std::string longer = pending ? "OK\rID: 003901 " : "IC A1 003901";
    const std::string shorter = pending ? "OK\rID: NONE" : "NG";
    scanner.setReply("QL1", longer);
    scanner.setReply("QL2", shorter);
    const int rounds = 150;
    int wrong = 0;
    const bench::Cost cost = bench::measure(scanner, [&] {
        for (int i = 0; i < 3 * rounds; ++i) {
            const bool isShort = i % 3 == 2;
            QString got = Module1::SendCommand(isShort ? QStringLiteral("QL2") : QStringLiteral("QL1"));
            if (pending)
                got += QLatin1Char('\r') + Module1::ReadPendingReply();
            if (got != QString::fromStdString(isShort ? shorter : longer))
                ++wrong;
        }
    });
    if (wrong > 0)
        bench::print(QStringLiteral("%1 replies read wrong").arg(wrong));
    bench::printCost(pending ? QStringLiteral("\"OK\" and an unasked line of 12 or 9 characters in turn (two long, one short)")
                             : QStringLiteral("replies of one kind of 13 or 3 characters in turn (two long, one short)"),
                     3 * rounds, pending ? QStringLiteral("line") : QStringLiteral("answer"), cost, 9600, 1.05, 10.0);
}

void run()
{
    auto sim = bench::startSim(sim::Model::BC895);
    if (!sim)
        return;
    BareConsole console;
    console.MSComm1.setPortOpen(true);

    const int quick = 5000;
    double t0 = bench::now();
    for (int i = 0; i < quick; ++i)
        Module1::SendCommand(QStringLiteral("MD"));
    double dt = bench::now() - t0;
    bench::print(QStringLiteral("exchanges per second, scanner answering at once: %1").arg(quick / dt, 0, 'f', 0));

    sim::Faults paced;
    paced.baud = 9600;
    sim->setFaults(paced);
    const int n = 1000;
    const double wire = n * bench::wireSeconds(3 + 5, 9600);   // "MD" CR out, "MD00" CR back
    const double cpu0 = bench::threadCpuSeconds();
    t0 = bench::now();
    for (int i = 0; i < n; ++i)
        Module1::SendCommand(QStringLiteral("MD"));
    dt = bench::now() - t0;
    const double cpu = bench::threadCpuSeconds() - cpu0;
    bench::print(QStringLiteral("1000 MD exchanges at 9600 baud: %1 s for %2 s of wire time, ratio %3 (target <= 1.05)")
                     .arg(dt, 0, 'f', 3).arg(wire, 0, 'f', 3).arg(dt / wire, 0, 'f', 3));
    bench::print(QStringLiteral("program CPU time: %1 s, %2 % of the duration (target < 10 %)")
                     .arg(cpu, 0, 'f', 3).arg(100 * cpu / dt, 0, 'f', 2));
    bench::printEarlier(QStringLiteral("1000 MD exchanges at 9600 baud"));

    changingLengths(*sim, false);
    changingLengths(*sim, true);
}

} // namespace

KELMORA_BENCH("exchange", run);
