#pragma once
// A property every input must keep; a broken one ends the run as a crash, so the fuzzer
// keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

namespace kest::fuzz {

inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

}  // namespace kest::fuzz
