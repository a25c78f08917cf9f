#pragma once
// What a water kind tells the common rules about itself: its fields by stem, its mode, its
// grid rows and its network fields. The rules find each field by its stem.

#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/com/Variant.h"

namespace zuluRunner::hydro {

// What kinds without an enumeration field name as theirs.
enum class NoEnumeration : int {};

template <class T>
concept Enumeration = std::is_enum_v<T>;

// A table that names a field the kind lacks, or pairs it with a form, row or variant type its
// type cannot take: a fault of the kind's tables, not of the data (std::logic_error).
[[noreturn]] void TableFault(const wchar_t* stem);

// LONG and int are one type here; where they travel differently the tables say how.
template <class Kind, class Enum = NoEnumeration>
using FieldMember = std::variant<int Kind::*, double Kind::*, CString Kind::*, Enum Kind::*>;

template <class Kind, class Enum = NoEnumeration>
struct Field {
    const wchar_t* stem;
    FieldMember<Kind, Enum> member;
};

struct Choice {
    const wchar_t* text;
    long value;
};

enum class RowKind {
    // The value as a variant of the field's type: VT_R8, VT_BSTR, or VT_I4 for an integer.
    Plain,
    // The value among the row's choices.
    Choices,
    // The position of the text in the row's list.
    List,
    // An integer row.
    Integer,
};

struct GridRow {
    const wchar_t* label;
    const wchar_t* stem;
    RowKind kind = RowKind::Plain;
    std::span<const Choice> choices = {};
    std::span<const CString> list = {};
};

struct NetField {
    const wchar_t* name;
    const wchar_t* stem;
    VARTYPE type;
};

// SetMode keeps the values named and turns every other into `otherwise`.
struct ModeRule {
    std::span<const LONG> kept;
    LONG otherwise;
};

template <class Kind>
struct SegmentEnds {
    LONG Kind::*begin;
    LONG Kind::*end;
    double Kind::*length;
};

template <class Kind, class Enum = NoEnumeration>
struct WaterTables {
    using Member = FieldMember<Kind, Enum>;

    long objType;
    // With %d for the id.
    const wchar_t* caption;
    ModeRule modeRule;
    const wchar_t* modeDescription;
    std::span<const Choice> modeChoices;
    // Every field but the mode, which the common base holds.
    std::vector<Field<Kind, Enum>> fields;
    // The rows after the mode row, in their order.
    std::vector<GridRow> grid;
    // What Data2Net writes and Net2Data reads, in that order.
    std::vector<NetField> network;
    // What Net2Data reads, where its order is not that of `network`.
    std::vector<NetField> networkReads = {};
    // Point kinds have none.
    std::optional<SegmentEnds<Kind>> ends = std::nullopt;
};

// The parts of a table one after the other.
template <class Row>
std::vector<Row> Joined(std::initializer_list<std::span<const Row>> parts) {
    std::vector<Row> rows;
    for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace zuluRunner::hydro
