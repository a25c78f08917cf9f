#pragma once
// A reader with a writer: what reads is saved, the saved file reads again, and saved again
// it gives the same bytes.

#include <filesystem>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

namespace kest::fuzz {

// `load(value, file)` and `save(value, file)` say whether they did; `saved` names the two
// files written beside the input.
template <class Value, class Load, class Save>
void CheckRoundTrip(const std::filesystem::path& input, const char* saved, Load load, Save save) {
    Value read{};
    if (!load(read, input)) return;
    const std::filesystem::path first = InputFile(saved);
    if (!save(read, first)) return;
    Value reread{};
    Require(load(reread, first), "a saved file does not read");
    const std::filesystem::path second = InputFile((std::string(saved) + ".again").c_str());
    Require(save(reread, second), "a read file does not save");
    Require(ReadOutput(first) == ReadOutput(second), "a file saves again differently");
}

}  // namespace kest::fuzz

namespace kest::fuzz {

// The same for a holder that writes back over the file it read: `load(value)` reads the
// file, `save(value)` writes it.
template <class Value, class Load, class Save>
void CheckRewrite(const std::filesystem::path& file, Load load, Save save) {
    Value read{};
    if (!load(read) || !save(read)) return;
    const std::string saved = ReadOutput(file);
    Value reread{};
    Require(load(reread), "a saved file does not read");
    Require(save(reread), "a read file does not save");
    Require(ReadOutput(file) == saved, "a file saves again differently");
}

}  // namespace kest::fuzz
