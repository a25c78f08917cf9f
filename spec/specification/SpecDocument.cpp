/*
 * Parts and subparts both give a row that holds their name alone; whatever the map held before is
 * dropped.
 */
#include "spec/specification/SpecDocument.h"

namespace spec {

namespace {

bool NameRow(const CString& name, ColumnMap& columns) {
    columns.clear();
    columns[SpecType::ColName] = name;
    return true;
}

}  // namespace

bool CSubPart::GetRowMap(ColumnMap& columns) const { return NameRow(m_name, columns); }
bool CPart::GetRowMap(ColumnMap& columns) const { return NameRow(m_name, columns); }

}  // namespace spec
