#include "platform/db/tables/RegAppTable.h"

#include "platform/db/filing/DxfGroupReader.h"

ACDB_DEFINE_CLASS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, L"APPID")
ACDB_DEFINE_CLASS(AcDbRegAppTable, AcDbSymbolTable, L"")

Acad::ErrorStatus AcDbRegAppTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    writeNameAndFlags(filer, L"AcDbRegAppTableRecord", 0);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegAppTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    AcDbSymbolTableRecord::dxfInFields(filer);
    filer->atSubclassData(L"AcDbRegAppTableRecord");
    Adesk::Int16 ownFlags = 0;
    return platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        if (!readNameOrFlags(item, ownFlags)) keepGroup(filer);
    });
}
