#pragma once
// The words a cellar template names the profile's data by: the object types in their order,
// each with its position, value and range keys, the data object its values come from and
// where its objects stand along the profile.

#include <memory>
#include <span>

#include "warmline/cellar-data/CellarStations.h"
#include "warmline/cellar-data/ProfData.h"

namespace wl {

struct CellarObjectType {
    const wchar_t* name;
    std::span<const wchar_t* const> positionKeys;
    std::span<const wchar_t* const> valueKeys;
    std::span<const wchar_t* const> rangeKeys;
    std::unique_ptr<CBaseProfData> (*makeData)();
    StationCollector stations;
};

std::span<const CellarObjectType> CellarObjectTypes();
// Null for a type outside the vocabulary.
const CellarObjectType* FindCellarObjectType(const CString& name);

}  // namespace wl
