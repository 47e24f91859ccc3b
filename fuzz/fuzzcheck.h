// The oracle's verdict: an input that breaks what a reader promises stops the
// run as a crash, so libFuzzer keeps it.
#pragma once

#include <cstdlib>

inline void check(bool ok)
{
    if (!ok)
        std::abort();
}
