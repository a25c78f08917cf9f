#pragma once
// The exchange-record keys of the thirteen water kinds, in the order they are written and read,
// each with the form of its value and the stem of the field that holds it.

#include <span>

namespace zuluRunner::hydro {

enum class ValueForm {
    Integer,
    Real,
    Text,
    // Written as a real ("3,0"), read back as the integer before the comma.
    RealReadAsInteger,
};

struct RecordKey {
    const wchar_t* key;
    ValueForm form;
    // The field's stem; the key itself when null.
    const wchar_t* stem = nullptr;

    const wchar_t* Stem() const { return stem != nullptr ? stem : key; }
};

// Empty for an object type no water kind has (10, 14, or beyond).
std::span<const RecordKey> WaterRecordKeys(long objType);

}  // namespace zuluRunner::hydro
