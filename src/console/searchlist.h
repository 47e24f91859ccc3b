// Searchlist.txt, the saved searches beside the program, shared by both consoles.
#pragma once

#include <QString>

// The file's path in the program's folder.
QString SearchListPath();
// True when the file is there; otherwise tells the user it is missing.
bool SearchListPresent();
