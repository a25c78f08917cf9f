/*
 * Declares the table of application names and its record, both leaving storage, lookup and filing
 * to their base templates.
 */
#pragma once
// Registered applications: every application name that extended data uses.

#include "platform/db/tables/SymbolTable.h"
#include "platform/db/tables/imp/RecordFields.h"

class AcDbRegAppTableRecord : public platform::db::FieldedRecord<AcDbRegAppTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord);

public:
    AcDbRegAppTableRecord() = default;

    static const platform::db::DxfRecordKind<AcDbRegAppTableRecord>& dxfKind();
};

class AcDbRegAppTable : public platform::db::SymbolTableOf<AcDbRegAppTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbRegAppTable);

public:
    // The same text with which the source file registers the record class.
    const ACHAR* dxfTableName() const override { return L"APPID"; }
};

using AcDbRegAppTableIterator = platform::db::SymbolTableIteratorOf<AcDbRegAppTableRecord>;
