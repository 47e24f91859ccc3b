// What the BC895XLT console's tests share: a simulated BC895XLT on COM 1,
// the console opened on it as the start-up opens it, and short ways to read
// the display.
#pragma once

#include "support/fixtures.h"

#include "console_bc895xlt/form4.h"
#include "consoles.h"
#include "link/module1.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace testing {

class Bc895Fixture {
public:
    // A fresh program, a BC895XLT on COM 1 and a prompt recorder; the
    // console is not open yet.
    void setUp()
    {
        resetProgram();
        setSearchListPresent(true);
        RegisterConsoles();
        sim = startSim(sim::Model::BC895);
        prompts = std::make_unique<PromptRecorder>();
    }

    void tearDown()
    {
        prompts.reset();
        resetProgram();
        sim.reset();
    }

    // Opens the console as the start-up does. With `quiet`, its polling timer
    // is stopped so that only the ticks a test runs reach the scanner, and
    // what the start-up sent is forgotten.
    Form4* open(bool quiet = true)
    {
        form = openConsole<Form4>(QStringLiteral("BC895"), quiet);
        if (form && quiet)
            sim->clearCommands();
        return form.data();
    }

    // One tick, and the commands it sent.
    QStringList tick()
    {
        sim->clearCommands();
        form->runTick();
        return toQt(sim->commands());
    }

    void setMode(const std::string& code) { sim->setMode(code); }

    std::unique_ptr<sim::ScannerSim> sim;
    std::unique_ptr<PromptRecorder> prompts;
    QPointer<Form4> form;
};

// "1" for each label shown, "0" for each hidden one.
inline QString shown(std::initializer_list<QWidget*> widgets)
{
    QString s;
    for (QWidget* w : widgets)
        s += w->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
    return s;
}

} // namespace testing
