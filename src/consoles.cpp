/*
 * Registers a factory for each model code with Module1, and each factory creates that model's
 * console window.
 */
#include "consoles.h"

#include "console_bc245xlt/form2.h"
#include "console_bc895xlt/form4.h"
#include "link/module1.h"

void RegisterConsoles()
{
    Module1::SetConsoleFactory(QStringLiteral("BC895"), [] { return new Form4; });
    Module1::SetConsoleFactory(QStringLiteral("BC245"), [] { return new Form2; });
}
