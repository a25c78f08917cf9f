/*
 * Carries values between a water object's members and the record, the property grid and the
 * network. Each transfer walks a list of rows, asks FieldOf for the pointer to member behind the
 * row's stem, and lets std::visit pick the overload for its type. A new field therefore needs an
 * entry in `fields` besides the rows that name it. The constructors call Kind::Tables() before the
 * derived part exists, so it must not depend on an object.
 */
#pragma once
// The rules of the water kinds over their tables; each kind's source instantiates them.

#include <algorithm>
#include <cwchar>

#include "converters/zulu/GridProperties.h"
#include "converters/zulu/NetworkFields.h"
#include "converters/zulu/hydro/GridRowValues.h"
#include "converters/zulu/hydro/NetFieldValues.h"
#include "converters/zulu/hydro/RecordValues.h"
#include "converters/zulu/hydro/WaterKind.h"

namespace zuluRunner::hydro {

template <class Kind>
CWaterKind<Kind>::CWaterKind() : CZuluObject(static_cast<int>(Kind::Tables().objType)) {}

template <class Kind>
CWaterKind<Kind>::CWaterKind(const long& id)
    : CZuluObject(id, static_cast<int>(Kind::Tables().objType)) {}

template <class Kind>
auto CWaterKind<Kind>::FieldOf(const wchar_t* stem) {
    using Member = typename std::remove_cvref_t<decltype(Kind::Tables())>::Member;
    // The mode belongs to this base and is answered before the table is searched. Wrapping it in
    // Member gives every return the same type, as the `auto` result requires.
    if (std::wcscmp(stem, L"Mode") == 0)
        return Member(static_cast<LONG Kind::*>(&CWaterKind::m_Mode));
    for (const auto& field : Kind::Tables().fields)
        if (std::wcscmp(field.stem, stem) == 0) return field.member;
    TableFault(stem);
}

template <class Kind>
void CWaterKind<Kind>::SetMode(const LONG& mode) {
    const ModeRule& rule = Kind::Tables().modeRule;
    // With oneElseTwo, 1 stays 1 and 3 becomes 2; with alwaysOne nothing is kept, so every mode
    // becomes 1.
    m_Mode = std::ranges::find(rule.kept, mode) != rule.kept.end() ? mode : rule.otherwise;
}

template <class Kind>
bool CWaterKind<Kind>::Data2Info(CStringRecord& record) const {
    WriteObjType(record);
    for (const RecordKey& key : WaterRecordKeys(GetObjType()))
        std::visit([&](auto member) { record[key.key] = RecordText(key, Self().*member); },
                   FieldOf(key.Stem()));
    return true;
}

template <class Kind>
bool CWaterKind<Kind>::Info2Data(const CStringRecord& record) {
    if (!HoldsObjType(record)) return false;
    for (const RecordKey& key : WaterRecordKeys(GetObjType())) {
        const auto found = record.find(key.key);
        if (found == record.end()) return false;
        const bool read = std::visit(
            [&](auto member) { return ReadRecordText(key, found->second, Self().*member); },
            FieldOf(key.Stem()));
        // Keys ahead of a missing or unreadable one are already stored by now, so after false the
        // object may hold a mix of old and new values.
        if (!read) return false;
    }
    return true;
}

template <class Kind>
bool CWaterKind<Kind>::Data2Grid(CMFCPropertyGridCtrl* grid, int& index) const {
    if (grid == nullptr) return false;
    const auto& tables = Kind::Tables();
    auto group = MakeKindGroup(tables.caption, GetId(), GetObjType());
    // The mode row goes in first, at position 0, where Grid2Data expects it. release() hands each
    // row to the group, which deletes its sub-items.
    group->AddSubItem(
        MakeChoiceRow(L"Режим", tables.modeDescription, m_Mode, tables.modeChoices).release());
    for (const GridRow& row : tables.grid)
        group->AddSubItem(
            std::visit([&](auto member) { return MakeRow(row, Self().*member); }, FieldOf(row.stem))
                .release());
    index = grid->AddProperty(group.release(), TRUE, TRUE);
    return true;
}

template <class Kind>
bool CWaterKind<Kind>::Grid2Data(CMFCPropertyGridCtrl* grid, const int& index) {
    const auto& tables = Kind::Tables();
    // The mode row and the kind's rows.
    CMFCPropertyGridProperty* group =
        FindKindGroup(grid, index, GetObjType(), tables.grid.size() + 1);
    if (group == nullptr) return false;
    m_Mode = static_cast<LONG>(group->GetSubItem(0)->GetData());
    for (std::size_t at = 0; at < tables.grid.size(); ++at) {
        const GridRow& row = tables.grid[at];
        // Row `at` of the table is sub-item `at` + 1, after the mode row.
        CMFCPropertyGridProperty& shown = *group->GetSubItem(static_cast<int>(at) + 1);
        std::visit([&](auto member) { ReadRow(row, shown, Self().*member); }, FieldOf(row.stem));
    }
    return true;
}

template <class Kind>
bool CWaterKind<Kind>::CreateObject(ZuluNetwork network) const {
    const auto& ends = Kind::Tables().ends;
    // Kinds with `ends` also pass their begin, end and length, read through the member pointers
    // kept there.
    if (!ends) return CreateNetObject(std::move(network), GetId(), GetObjType(), m_Mode);
    return CreateNetObject(std::move(network), GetId(), GetObjType(), m_Mode, Self().*ends->begin,
                           Self().*ends->end, Self().*ends->length);
}

template <class Kind>
void CWaterKind<Kind>::Data2Net(ZuluNetwork network) const {
    // The handle is copied for each field, not moved, because the next turn of the loop needs it
    // again.
    for (const NetField& field : Kind::Tables().network)
        std::visit([&](auto member) { WriteNetField(network, GetId(), field, Self().*member); },
                   FieldOf(field.stem));
}

template <class Kind>
void CWaterKind<Kind>::Net2Data(ZuluNetwork network) {
    const auto& tables = Kind::Tables();
    // An empty `networkReads` means that reading follows the order of writing.
    for (const NetField& field : tables.networkReads.empty() ? tables.network : tables.networkReads)
        std::visit([&](auto member) { ReadNetField(network, GetId(), field, Self().*member); },
                   FieldOf(field.stem));
}

}  // namespace zuluRunner::hydro
