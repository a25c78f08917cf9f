#pragma once
// Patterns the readers keep for the life of the process. A module's static objects may read
// XML while the process exits (a catalogue that saves its cache when it goes), after patterns
// made on first use would already be destroyed; these never are.

#include <regex>

namespace platform::xml {

inline const std::regex& LastingPattern(const char* pattern) { return *new std::regex(pattern); }

}  // namespace platform::xml
