#pragma once
// Registered applications: every application name that extended data uses.

#include "platform/db/tables/SymbolTable.h"

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
    ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord);

public:
    AcDbRegAppTableRecord() = default;

    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

class AcDbRegAppTable : public platform::db::SymbolTableOf<AcDbRegAppTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbRegAppTable);

public:
    const ACHAR* dxfTableName() const override { return L"APPID"; }
};

using AcDbRegAppTableIterator = platform::db::SymbolTableIteratorOf<AcDbRegAppTableRecord>;
