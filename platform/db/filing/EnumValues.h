#pragma once
// The values each enum of the interface holds. An integer from a file or a byte stream is
// cast to an enum only through CheckedEnum: a value outside the list is no value of the enum.

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string>

#include "platform/db/filing/Filer.h"
#include "platform/db/ids/AcDb.h"

namespace platform::db {

// Specialised for each enum that is read: `values` lists what it holds. Enums of a class
// are specialised beside the class's reading.
template <class Enum>
struct EnumValues;

template <>
struct EnumValues<AcDb::LineWeight> {
    static constexpr int values[] = {-3, -2, -1, 0,  5,  9,  13,  15,  18,  20,  25,  30,  35, 40,
                                     50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
};

template <>
struct EnumValues<AcDb::DuplicateRecordCloning> {
    static constexpr int values[] = {0, 1, 2, 3, 4, 5};
};

template <>
struct EnumValues<AcDb::Visibility> {
    static constexpr int values[] = {0, 1};
};

template <>
struct EnumValues<AcDb::TextHorzMode> {
    static constexpr int values[] = {0, 1, 2, 3, 4, 5};
};

template <>
struct EnumValues<AcDb::TextVertMode> {
    static constexpr int values[] = {0, 1, 2, 3};
};

template <>
struct EnumValues<AcDb::Poly3dType> {
    static constexpr int values[] = {0, 1, 2};
};

template <class Enum>
std::optional<Enum> CheckedEnum(long long value) {
    const auto& values = EnumValues<Enum>::values;
    if (std::find(std::begin(values), std::end(values), value) == std::end(values))
        return std::nullopt;
    return static_cast<Enum>(value);
}

// Reads an enum that the binary filer keeps as a `Stored` integer. A value the enum does not
// hold leaves `value` as it is and fails the filer: no class writes such a stream.
template <class Stored, class Enum>
void ReadEnum(AcDbDwgFiler* filer, Enum& value) {
    Stored stored = 0;
    if (filer->readItem(&stored) != Acad::eOk) return;
    if (const std::optional<Enum> checked = CheckedEnum<Enum>(stored))
        value = *checked;
    else
        filer->setFilerStatus(Acad::eInvalidInput);
}

// The values as a reader's warning names them: a run without gaps as "0 to 5", others one
// by one.
std::wstring ValuesText(std::span<const int> values);

}  // namespace platform::db
