// The console window of each model, as the start-up and the model swap
// open them; shared by the program and the tests.
#pragma once

void RegisterConsoles();
