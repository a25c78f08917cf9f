#pragma once
// The names of a key or a section per START version, in registration order. Kinds share their
// fixed name lists between all their elements; a list is copied only when one of them
// registers more (copy on write), so a model of many elements holds each list once.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "converters/start/StartVersion.h"

namespace start {

using VersionNameList = std::vector<std::pair<CStartVersion, std::wstring>>;
using SharedNameList = std::shared_ptr<const VersionNameList>;

// Parses every version text; throws as CStartVersion does.
SharedNameList MakeNameList(const std::vector<std::pair<std::wstring, std::wstring>>& names);

class VersionNames {
public:
    // False, registering nothing, for an invalid version (empty or negative).
    bool Add(const std::wstring& version, const std::wstring& name);
    // Appends a whole list, sharing it when nothing is registered yet.
    void Add(const SharedNameList& names);
    void Add(const VersionNames& names) { Add(names.m_names); }

    bool Empty() const { return !m_names || m_names->empty(); }
    // Written at all: the first registered version is not newer than the target.
    bool KnownIn(const CStartVersion& target) const;
    // The first name whose version is not older than the target, else the last; empty text
    // when none is registered.
    const std::wstring& NameFor(const CStartVersion& target) const;
    // The list itself, which every key sharing it gives; null when none is registered.
    const VersionNameList* List() const { return m_names.get(); }

private:
    SharedNameList m_names;
};

}  // namespace start
