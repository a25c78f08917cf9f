#pragma once
// Every element kind with a filler: an element of that kind with every key set to a value of
// its own, and the kind of each of its rows in order: t text, T read-only text, i integer,
// I read-only integer, r real, c list-only choice, e enumeration.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "converters/start/BaseData.h"

namespace startuitest {

struct ElementKind {
    int kind;
    const char* name;
    std::function<std::unique_ptr<start::CBaseData>()> make;
    std::string rows;
    // The INI bytes of a section holding the element alone, for a START version.
    std::function<std::string(const start::CBaseData&, const std::wstring& target)> save;
};

const std::vector<ElementKind>& ElementKinds();

// The element's keys as text, defined or not, to tell which a setter changed.
std::vector<std::wstring> KeySnapshot(const start::CBaseData& element);

}  // namespace startuitest
