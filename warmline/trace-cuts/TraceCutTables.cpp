/*
 * Finds tables and fields by linear search, the first match winning, and reads or writes field
 * values by name. Writing goes through the same lookup as reading and also refreshes the table's
 * variables, so values should be changed here rather than in the field directly.
 */
#include "warmline/trace-cuts/TraceCutTables.h"

#include <algorithm>

namespace wl {

namespace {

template <class Tables>
auto* FirstMain(Tables& tables) {
    const auto found = std::ranges::find_if(tables, [](const auto& table) { return table.main; });
    return found == tables.end() ? nullptr : &*found;
}

}  // namespace

CTraceCutTableField* CTraceCutTable::FindField(const CString& fieldName) {
    const auto found = std::ranges::find_if(
        fields, [&](const CTraceCutTableField& field) { return field.name == fieldName; });
    return found == fields.end() ? nullptr : &*found;
}

const CTraceCutTableField* CTraceCutTable::FindField(const CString& fieldName) const {
    return const_cast<CTraceCutTable*>(this)->FindField(fieldName);
}

// A missing field and a field holding an empty text give the same result; FindField tells them
// apart.
CString CTraceCutTable::GetFieldValue(const CString& fieldName) const {
    const CTraceCutTableField* field = FindField(fieldName);
    return field == nullptr ? CString() : field->value;
}

bool CTraceCutTable::SetFieldValue(const CString& fieldName, const CString& value) {
    CTraceCutTableField* field = FindField(fieldName);
    if (field == nullptr) return false;
    field->value = value;
    // Only a variable that already exists is updated; none is created for a field without one.
    if (const auto variable = variables.find(fieldName); variable != variables.end())
        variable->second = value;
    return true;
}

CTraceCutTable* GetMainTable(std::vector<CTraceCutTable>& tables) { return FirstMain(tables); }

const CTraceCutTable* GetMainTable(const std::vector<CTraceCutTable>& tables) {
    return FirstMain(tables);
}

}  // namespace wl
