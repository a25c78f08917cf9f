/*
 * Registers the record and table classes and supplies the record's DXF kind, which has no fields
 * of its own.
 */
#include "platform/db/tables/RegAppTable.h"

ACDB_DEFINE_CLASS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, L"APPID")
ACDB_DEFINE_CLASS(AcDbRegAppTable, AcDbSymbolTable, L"")

const platform::db::DxfRecordKind<AcDbRegAppTableRecord>& AcDbRegAppTableRecord::dxfKind() {
    static constexpr platform::db::DxfRecordKind<AcDbRegAppTableRecord> kKind{
        L"AcDbRegAppTableRecord", {}};
    return kKind;
}
