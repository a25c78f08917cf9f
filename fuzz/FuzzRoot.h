#pragma once
// Targets over several XML readers hand each input to the reader whose root element it
// names, so each input is parsed once; an unknown root still reaches one reader, to try its
// refusal.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

namespace kest::fuzz {

// The name of the first element, found without parsing.
inline std::string_view RootName(std::string_view text) {
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const size_t start = at + 1;
        if (start >= text.size() || text[start] == '?' || text[start] == '!') continue;
        const size_t end = text.find_first_of(" \t\r\n/>", start);
        return text.substr(start, end == std::string_view::npos ? end : end - start);
    }
    return {};
}

template <class Argument>
struct RootKind {
    std::string_view root;
    std::function<void(const Argument&)> read;
};

// The kind the bytes' root names, else the one their size picks.
template <class Argument>
const RootKind<Argument>& KindOf(std::span<const RootKind<Argument>> kinds, const uint8_t* data,
                                 size_t size) {
    const std::string_view root = RootName({reinterpret_cast<const char*>(data), size});
    const auto named =
        std::find_if(kinds.begin(), kinds.end(),
                     [&](const RootKind<Argument>& kind) { return kind.root == root; });
    return named != kinds.end() ? *named : kinds[size % kinds.size()];
}

}  // namespace kest::fuzz
