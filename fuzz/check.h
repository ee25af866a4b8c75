#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant must crash so that libFuzzer keeps the input; assert() may be compiled out.
#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);   \
            std::abort();                                                                        \
        }                                                                                        \
    } while (false)
