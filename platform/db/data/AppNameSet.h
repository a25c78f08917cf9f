#pragma once
// Which of a fixed list of applications an object carries data of, told by one walk of its
// data: a test of every object a drawing changes against many names then hashes each of the
// object's names once instead of comparing it with every name of the list.

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/db/data/FoldedNames.h"
#include "platform/ge/Adesk.h"

class AcDbObject;

namespace platform::db {

class AppNameSet {
public:
    static constexpr std::size_t kMaxNames = 64;

    // Throws std::length_error for more than kMaxNames names, std::invalid_argument for a
    // null one. A name given twice, in any letter case, answers for each of its places.
    explicit AppNameSet(std::span<const ACHAR* const> names);

    // Bit i is set when the object carries data of the i-th name, names compared as xData
    // compares them.
    std::uint64_t Held(const AcDbObject& object) const;

private:
    // A name's length and folded last letter, in which most names of other applications differ
    // from every name of the set: those are passed over without hashing them.
    static std::size_t Signature(std::wstring_view name);

    std::bitset<64 * 64> m_signatures;
    std::unordered_map<std::wstring, std::uint64_t, FoldedHash, FoldedEqual> m_bits;
};

}  // namespace platform::db
