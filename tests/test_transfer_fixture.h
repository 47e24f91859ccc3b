// What the transfer dialogs' tests share: a console of either model on a
// simulated scanner whose memory comes from a small text file in
// tests/data, the dialogs opened from the console's menu, and rows of the
// channel grid and of the scanner's memory in one comparable form.
#pragma once

#include "support/fixtures.h"

#include "channel_memory.h"
#include "consoles.h"
#include "dialogs/dialoghost.h"
#include "dialogs/transferframe.h"
#include "flexgrid.h"
#include "gridlayout.h"
#include "link/module1.h"
#include "textrules.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(sim::Model)

namespace testing {

inline QString modelName(sim::Model m)
{
    return m == sim::Model::BC245 ? QStringLiteral("BC245") : QStringLiteral("BC895");
}

// A memory file of tests/data loaded into the simulator ("" empties it).
inline bool loadMemory(sim::ScannerSim& s, const QString& file)
{
    std::string text;
    if (!file.isEmpty()) {
        QFile f(QStringLiteral(KELMORA_TEST_DATA "/") + file);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        text = f.readAll().toStdString();
    }
    bool ok = false;
    s.update([&](sim::ScannerState& st) { ok = sim::loadMemory(st, text); });
    return ok;
}

// A channel row as "frequency|trunk|delay|lockout|line|tone", flags "X" or " ".
inline QString gridRow(const MSFlexGrid& grid, int row)
{
    QStringList cells;
    for (int col = ChCol_Frequency; col <= ChCol_Ctcss; ++col)
        cells << grid.TextMatrix(row, col);
    return cells.join(QLatin1Char('|'));
}

inline void setGridRow(MSFlexGrid& grid, int row, const QString& cells)
{
    const QStringList c = cells.split(QLatin1Char('|'));
    for (int col = ChCol_Frequency; col <= ChCol_Ctcss && col - 1 < c.size(); ++col)
        grid.setTextMatrix(row, col, c[col - 1]);
}

// The same form for a channel of the scanner's memory.
inline QString memoryRow(const sim::ScannerState& s, int ch)
{
    const std::string rec = sim::channelRecord(s, ch);
    const QString r = QString::fromStdString(rec);
    const auto flag = [&](int pos, const char* on) { return Mid(r, pos, 2) == QLatin1String(on) ? "X" : " "; };
    const double mhz = Mid(r, 7, 8).toDouble() / 10000;
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(Format(mhz, QStringLiteral("##0.0000")), flag(16, "TN"), flag(19, "DN"), flag(22, "LN"), flag(28, "RN"),
             Module1::CtcssTone[size_t(Mid(r, 32, 2).toInt())]);
}

// Runs `action` at the n-th time window events run (each yield of a
// transfer), once.
class AtYield : public QObject {
public:
    AtYield(int n, std::function<void()> action) : n_(n), action_(std::move(action))
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (++count_ == n_) {
                timer_.stop();
                action_();
            }
        });
        timer_.start();
    }
    bool fired() const { return count_ >= n_; }

private:
    int n_;
    int count_ = 0;
    std::function<void()> action_;
    QTimer timer_;
};

class TransferFixture {
public:
    void setUp(sim::Model model, const QString& memoryFile = QString())
    {
        resetProgram();
        setSearchListPresent(true);
        RegisterConsoles();
        sim = startSim(model);
        QVERIFY(sim);
        if (!memoryFile.isEmpty())
            QVERIFY(loadMemory(*sim, memoryFile));
        prompts = std::make_unique<PromptRecorder>();
        console = openConsole(modelName(model));
        QVERIFY(console);
        sim->clearCommands();
    }

    void tearDown()
    {
        prompts.reset();
        resetProgram();
        sim.reset();
    }

    // Opens a dialog from the console's "Conventional" menu.
    template <class Dialog>
    Dialog* openFromMenu(const char* item, const QString& name)
    {
        auto* action = console->findChild<QAction*>(QString::fromLatin1(item));
        if (!action || !action->isEnabled())
            return nullptr;
        action->trigger();
        return qobject_cast<Dialog*>(DialogHost::Find(name));
    }

    // Runs a dialog's action with these banks ticked (-1: none; 10: all).
    static void run(TransferFrame* dialog, const QList<int>& banks)
    {
        QVERIFY(dialog);
        for (int b : banks) {
            if (b == 10)
                dialog->Command3->click();
            else if (b >= 0)
                dialog->setBankTicked(b, true);
        }
        dialog->Command1->click();
    }

    // The frame as a transfer dialog opens: its caption, prompt, buttons and bank list.
    static void checkFrame(const TransferFrame* d, const QString& caption, bool upload, BankNaming naming)
    {
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), caption);
        QCOMPARE(d->Label1->text(), QString(upload ? "Select Bank(s) to Upload" : "Select Bank(s) to Download"));
        QCOMPARE(d->Command1->text(), QString(upload ? "Upload Now" : "Download Now"));
        QCOMPARE(d->Command2->text(), QStringLiteral("Cancel"));
        QCOMPARE(d->Command3->text(), QStringLiteral("Select All"));
        QStringList entries;
        for (int i = 0; i < d->List1->count(); ++i)
            entries << d->List1->item(i)->text();
        QCOMPARE(entries, TransferFrame::BankEntries(naming));
        for (int i = 0; i < 10; ++i)
            QVERIFY(!d->BankTicked(i));
    }

    // The state a finished run leaves: pointer, polling, no transfer, window closed.
    void checkEnded(const QPointer<TransferFrame>& dialog)
    {
        QVERIFY(!Module1::TransferRunning());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(console->Scantimer.isActive());
        console->Scantimer.stop();
        settle();
        QVERIFY(!dialog);   // closed itself
    }

    // The ways a run's window or console closes under it.
    static QStringList closings()
    {
        return {"console closed", "console destroyed", "Cancel", "close box"};
    }
    // Closes as `how` says; a console is closed with Yes to the exit
    // question and No to the save question.
    void close(const QString& how, TransferFrame* dialog)
    {
        prompts->answerNext(Prompt::Yes);   // "Exit Kelmora?"
        prompts->answerNext(Prompt::No);    // "Save Changes to Scanlist File?"
        if (how == QLatin1String("console closed"))
            console->close();
        else if (how == QLatin1String("console destroyed"))
            delete console.data();
        else if (how == QLatin1String("Cancel"))
            dialog->Command2->click();
        else
            dialog->close();
    }

    std::unique_ptr<sim::ScannerSim> sim;
    std::unique_ptr<PromptRecorder> prompts;
    QPointer<ConsoleWindow> console;
};

} // namespace testing
