#pragma once
// A saved drawing's text without the value of its handle seed. A drawing of the oldest
// version cannot hold its dictionaries and layouts, so each read makes them afresh under new
// handles: the seed may grow from one save to the next while all else stays.

#include <string>
#include <string_view>

namespace dbtest {

inline std::string WithoutHandSeed(std::string text) {
    constexpr std::string_view kName = "$HANDSEED";
    for (size_t name = text.find(kName); name != std::string::npos;
         name = text.find(kName, name + 1)) {
        // The variable's own line: its name may stand inside another text as well.
        const size_t after = name + kName.size();
        if (name == 0 || text[name - 1] != '\n' || after == text.size() ||
            (text[after] != '\r' && text[after] != '\n'))
            continue;
        const size_t code = text.find('\n', after);
        const size_t value = text.find('\n', code + 1);
        const size_t end = text.find('\n', value + 1);
        if (end != std::string::npos) text.erase(value + 1, end - value - 1);
        break;
    }
    return text;
}

}  // namespace dbtest
