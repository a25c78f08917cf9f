#pragma once
// One field as a row of its object's grid group, and read back from that row.

#include <memory>

#include "converters/zulu/hydro/WaterTables.h"
#include "platform/ui/controls/PropertyGrid.h"

namespace zuluRunner::hydro {

using GridRowPtr = std::unique_ptr<CMFCPropertyGridProperty>;

GridRowPtr MakeRow(const GridRow& row, int value);
GridRowPtr MakeRow(const GridRow& row, double value);
GridRowPtr MakeRow(const GridRow& row, const CString& value);
template <Enumeration Enum>
GridRowPtr MakeRow(const GridRow& row, Enum value) {
    return MakeRow(row, static_cast<int>(value));
}

// A row whose value is of another type than it was made with leaves the field alone.
void ReadRow(const GridRow& row, CMFCPropertyGridProperty& shown, int& value);
void ReadRow(const GridRow& row, CMFCPropertyGridProperty& shown, double& value);
void ReadRow(const GridRow& row, CMFCPropertyGridProperty& shown, CString& value);
template <Enumeration Enum>
void ReadRow(const GridRow& row, CMFCPropertyGridProperty& shown, Enum& value) {
    int number = static_cast<int>(value);
    ReadRow(row, shown, number);
    value = static_cast<Enum>(number);
}

}  // namespace zuluRunner::hydro
