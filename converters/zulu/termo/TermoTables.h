#pragma once
// A heat kind described as data: which member stands behind each exchange key, grid row and
// Zulu field, in the four orders the kind keeps apart (record reads, grid rows, network
// writes, network reads), and the values its parameter sets give.

#include <span>
#include <variant>

#include "platform/base/strings/CString.h"
#include "platform/com/Variant.h"

namespace zuluRunner::termo {

// Integers, 32-bit ids and enumerations are all held as int.
template <class Kind>
using Member = std::variant<int Kind::*, double Kind::*, CString Kind::*>;

template <class Kind>
struct RecordKey {
    const wchar_t* key;
    Member<Kind> field;
};

struct Choice {
    long value;
    const wchar_t* text;
};

// An int field with choices is an enumeration row, without them an integer row.
template <class Kind>
struct GridRow {
    const wchar_t* label;
    Member<Kind> field;
    std::span<const Choice> choices = {};
};

// An int field goes as VT_INT unless `type` asks for VT_I4 (the ids of a segment's ends).
template <class Kind>
struct NetWrite {
    const wchar_t* name;
    Member<Kind> field;
    VARTYPE type = VT_INT;
};

// A real field by name: a Zulu field read back, or a result with its display label.
template <class Kind>
struct NamedReal {
    const wchar_t* name;
    double Kind::*field;
};

template <class Kind>
struct NumberPreset {
    std::variant<int Kind::*, double Kind::*> field;
    double zero;
    double standard;
};

// A text both parameter sets give.
template <class Kind>
struct TextPreset {
    CString Kind::*field;
    const wchar_t* text;
};

// What a segment passes on creation in place of the point kinds' -1, -1 and 0.0.
template <class Kind>
struct Link {
    int Kind::*begin = nullptr;
    int Kind::*end = nullptr;
    double Kind::*length = nullptr;
};

template <class Kind>
struct KindTables {
    int objectType;
    // Formatted with the id; a caption without "%d" shows none.
    const wchar_t* caption;
    int Kind::*regime;
    std::span<const RecordKey<Kind>> record;
    std::span<const GridRow<Kind>> grid;
    std::span<const NetWrite<Kind>> writes;
    std::span<const NamedReal<Kind>> reads;
    std::span<const NamedReal<Kind>> results;
    // Fields without a preset (the name, the consumer's adjusted flow) keep their values.
    std::span<const NumberPreset<Kind>> presets;
    std::span<const TextPreset<Kind>> textPresets = {};
    Link<Kind> link = {};
};

}  // namespace zuluRunner::termo
