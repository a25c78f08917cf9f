/*
 * Moves a kind's fields between the object and three outside forms: the Zulu network, a string
 * record and a property grid. Each method walks one of the lists in Kind::Tables() and applies the
 * pointers to members it finds to Self(), so the kinds differ in their tables and not in code.
 * Where a list mixes field types, std::visit unwraps the pointer and the overloads for int, double
 * and CString do the rest.
 */
#pragma once
// The definitions of CTermoObject, included by each kind's source, which instantiates them
// for its kind.

#include <memory>

#include "converters/zulu/NetworkFields.h"
#include "converters/zulu/RecordFields.h"
#include "converters/zulu/termo/TermoObject.h"
#include "converters/zulu/termo/imp/FieldForms.h"

namespace zuluRunner::termo {

// Runs before the kind's own members are built, so it may use the static tables but not Self()'s
// fields.
template <class Kind>
CTermoObject<Kind>::CTermoObject(long id) : CZuluObject(id, Kind::Tables().objectType) {}

template <class Kind>
bool CTermoObject<Kind>::CreateObject(ZuluNetwork network) const {
    const KindTables<Kind>& tables = Kind::Tables();
    const Kind& self = Self();
    // A null begin pointer marks a kind that links nothing, which is created from its id, type and
    // regime alone. A linking kind also passes the ids of its two ends and its length.
    if (tables.link.begin == nullptr)
        return CreateNetObject(network, GetId(), GetObjType(), self.*tables.regime);
    return CreateNetObject(network, GetId(), GetObjType(), self.*tables.regime,
                           self.*tables.link.begin, self.*tables.link.end,
                           self.*tables.link.length);
}

template <class Kind>
void CTermoObject<Kind>::Data2Net(ZuluNetwork network) const {
    for (const NetWrite<Kind>& write : Kind::Tables().writes)
        std::visit(
            [&](auto member) {
                detail::WriteNetField(network, GetId(), write.name, Self().*member, write.type);
            },
            write.field);
}

template <class Kind>
void CTermoObject<Kind>::Net2Data(ZuluNetwork network) {
    // Only real fields are read back, and nothing is returned to tell whether a read succeeded.
    for (const NamedReal<Kind>& read : Kind::Tables().reads)
        Self().*read.field = GetNetReal(network, GetId(), read.name);
}

template <class Kind>
bool CTermoObject<Kind>::Data2Info(CStringRecord& record) const {
    WriteObjType(record);
    // Assigning through the key replaces a value the record already had under it.
    for (const RecordKey<Kind>& entry : Kind::Tables().record)
        std::visit([&](auto member) { record[entry.key] = RecordText(Self().*member); },
                   entry.field);
    return true;
}

// Needs the matching object type and every key of the table; extra keys in the record are ignored.
// Values are stored as they are read, so after a false return the fields ahead of the failing key
// already hold the new values.
template <class Kind>
bool CTermoObject<Kind>::Info2Data(const CStringRecord& record) {
    if (!HoldsObjType(record)) return false;
    for (const RecordKey<Kind>& entry : Kind::Tables().record) {
        const auto found = record.find(entry.key);
        if (found == record.end()) return false;
        const bool taken =
            std::visit([&](auto member) { return FromRecordText(found->second, Self().*member); },
                       entry.field);
        if (!taken) return false;
    }
    return true;
}

template <class Kind>
bool CTermoObject<Kind>::Data2Grid(CMFCPropertyGridCtrl* grid, int& index) const {
    if (grid == nullptr) return false;
    auto group = MakeKindGroup(Kind::Tables().caption, GetId(), GetObjType());
    // Rows go in by table order, and Grid2Data later pairs row i with table entry i, so this order
    // is what ties them together.
    for (const GridRow<Kind>& row : Kind::Tables().grid)
        std::visit(
            [&](auto member) {
                group->AddSubItem(detail::MakeRow(row.label, Self().*member, row.choices));
            },
            row.field);
    group->Expand();
    // The grid takes ownership at release(). The index is set only here, so a call with a null
    // grid leaves it as it was.
    index = grid->AddProperty(group.release(), TRUE, TRUE);
    return true;
}

template <class Kind>
bool CTermoObject<Kind>::Grid2Data(CMFCPropertyGridCtrl* grid, const int& index) {
    const auto rows = Kind::Tables().grid;
    const CMFCPropertyGridProperty* group = FindKindGroup(grid, index, GetObjType(), rows.size());
    if (group == nullptr) return false;
    // The first pass only checks. One row of the wrong type ends the call with no field changed,
    // and the second pass can then read without checks.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CMFCPropertyGridProperty& row = *group->GetSubItem(static_cast<int>(i));
        const bool fits = std::visit(
            [&](auto member) { return detail::RowHolds(row, Self().*member, rows[i].choices); },
            rows[i].field);
        if (!fits) return false;
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        std::visit(
            [&](auto member) {
                detail::ReadRow(*group->GetSubItem(static_cast<int>(i)), Self().*member,
                                rows[i].choices);
            },
            rows[i].field);
    return true;
}

template <class Kind>
bool CTermoObject<Kind>::GetResults(CStringRecord& results) const {
    for (const NamedReal<Kind>& result : Kind::Tables().results)
        results[result.name] = RecordRealText(Self().*result.field);
    return true;
}

template <class Kind>
void CTermoObject<Kind>::ResetResults() {
    for (const NamedReal<Kind>& result : Kind::Tables().results) Self().*result.field = 0.0;
}

template <class Kind>
void CTermoObject<Kind>::SetDefParams() {
    for (const NumberPreset<Kind>& preset : Kind::Tables().presets)
        std::visit(
            [&](auto member) {
                // Self().*member has a reference type, such as int&, so decay_t strips it to give
                // the plain type the preset is converted to.
                Self().*member =
                    static_cast<std::decay_t<decltype(Self().*member)>>(preset.standard);
            },
            preset.field);
    for (const TextPreset<Kind>& preset : Kind::Tables().textPresets)
        Self().*preset.field = preset.text;
}

// Text fields have a single preset, so they get the same text here as in SetDefParams; numbers
// take their zero value, and the results are cleared as well, which SetDefParams does not do.
template <class Kind>
void CTermoObject<Kind>::SetZeroParams() {
    for (const NumberPreset<Kind>& preset : Kind::Tables().presets)
        std::visit(
            [&](auto member) {
                Self().*member = static_cast<std::decay_t<decltype(Self().*member)>>(preset.zero);
            },
            preset.field);
    for (const TextPreset<Kind>& preset : Kind::Tables().textPresets)
        Self().*preset.field = preset.text;
    ResetResults();
}

}  // namespace zuluRunner::termo
