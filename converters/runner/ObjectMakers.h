#pragma once
// The exchange kinds a task makes, by object type, as a table.

#include <algorithm>
#include <memory>
#include <span>

#include "converters/zulu/ZuluObject.h"

namespace zuluRunner {

struct ObjectMaker {
    unsigned objType;
    std::unique_ptr<CZuluObject> (*make)();
};

template <class Kind>
std::unique_ptr<CZuluObject> Make() {
    return std::make_unique<Kind>();
}

inline bool MakeFrom(std::span<const ObjectMaker> makers, unsigned objType,
                     std::unique_ptr<CZuluObject>& object) {
    const auto maker = std::find_if(makers.begin(), makers.end(), [objType](const ObjectMaker& m) {
        return m.objType == objType;
    });
    if (maker == makers.end()) return false;
    object = maker->make();
    return true;
}

}  // namespace zuluRunner
