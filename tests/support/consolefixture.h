// Either console opened as the start-up opens it, on a simulated scanner of
// its model, with a prompt recorder: for the tests that run the same case on
// both consoles.
#pragma once

#include "fixtures.h"

#include "consoles.h"

#include <QPointer>
#include <QTest>

namespace testing {

class ConsoleFixture {
public:
    void setUp()
    {
        resetProgram();
        setSearchListPresent(true);
        RegisterConsoles();
        prompts = std::make_unique<PromptRecorder>();
    }

    void tearDown()
    {
        prompts.reset();
        resetProgram();
        sim.reset();
    }

    // The data column "model" with a row for each console.
    static void modelRows()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("BC895XLT") << "BC895";
        QTest::newRow("BC245XLT") << "BC245";
    }

    // Opens the console of `model` ("BC895", "BC245") on a fresh simulator of
    // that model, its polling stopped; what its start-up asked and sent is forgotten.
    ConsoleWindow* open(const QString& model)
    {
        sim = startSim(model == QLatin1String("BC895") ? sim::Model::BC895 : sim::Model::BC245);
        console = openConsole(model);
        prompts->clear();
        if (sim)
            sim->clearCommands();
        return console;
    }

    std::unique_ptr<sim::ScannerSim> sim;
    std::unique_ptr<PromptRecorder> prompts;
    QPointer<ConsoleWindow> console;
};

} // namespace testing
