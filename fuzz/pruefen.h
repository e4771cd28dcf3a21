#pragma once
// A property a fuzz target checks: when it does not hold, the input is a
// finding. Aborting is what both the fuzzer and the replay test catch.

#include <QString>

#include <cstdio>
#include <cstdlib>

#define PLMK_PRUEFEN(bedingung, was)                                                                        \
    do {                                                                                                    \
        if (!(bedingung)) {                                                                                 \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", qPrintable(QString(was)), __FILE__, __LINE__); \
            std::abort();                                                                                   \
        }                                                                                                   \
    } while (false)
