#include "plinth/database/TextStyles.h"

#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/GiTextStyle.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/TextStyleTable.h"

namespace cmnAcadDB {

namespace {

constexpr int kPathLength = 260;

// The style record, found or added; `isNew` tells which.
Acad::ErrorStatus FindOrAdd(AcDbDatabase& database, const CString& name, AcDbObjectId& id,
                            bool& isNew) {
    AcDbObjectPointer<AcDbTextStyleTable> table(database.textStyleTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    const Acad::ErrorStatus found = table->getAt(name, id);
    if (found != Acad::eKeyNotFound) {
        isNew = false;
        return found;
    }
    auto record = std::make_unique<AcDbTextStyleTableRecord>();
    if (const Acad::ErrorStatus es = record->setName(name); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = platform::db::AddNewRecord(*table, std::move(record), id);
        es != Acad::eOk)
        return es;
    isNew = true;
    return Acad::eOk;
}

void SetFont(AcDbTextStyleTableRecord& record, const CString& fontFile) {
    ACHAR found[kPathLength] = {};
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    if (services->findFile(found, kPathLength, fontFile) == Acad::eOk ||
        services->findFile(found, kPathLength, fontFile + L".ttf") == Acad::eOk) {
        record.setFileName(found);
        return;
    }
    record.setFont(fontFile, false, false, 0, 0);
}

}  // namespace

Acad::ErrorStatus createTextStyle(AcDbObjectId& id, CString name, double obliquingAngle,
                                  double textHeight, double widthFactor, CString fontFile,
                                  unsigned char flagBits, bool shapeFile, bool vertical,
                                  bool update) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return Acad::eInvalidInput;
    bool isNew = false;
    if (const Acad::ErrorStatus es = FindOrAdd(*database, name, id, isNew); es != Acad::eOk)
        return es;
    if (!isNew && !update) return Acad::eOk;

    AcDbObjectPointer<AcDbTextStyleTableRecord> record(id, AcDb::kForWrite);
    if (record.openStatus() != Acad::eOk) return record.openStatus();
    SetFont(*record, fontFile);
    record->setFlagBits(flagBits);
    record->setIsShapeFile(shapeFile);
    record->setIsVertical(vertical);
    if (const Acad::ErrorStatus es = record->setObliquingAngle(obliquingAngle); es != Acad::eOk)
        return es;
    if (const Acad::ErrorStatus es = record->setTextSize(textHeight); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = record->setXScale(widthFactor); es != Acad::eOk) return es;
    record.close();

    AcGiTextStyle shown;
    fromAcDbTextStyle(shown, name);
    shown.loadStyleRec();
    return Acad::eOk;
}

Acad::ErrorStatus createTextStyle(AcDbObjectId& id, CString name, double obliquingAngle,
                                  double textHeight, double widthFactor, CString fontFile,
                                  bool update) {
    return createTextStyle(id, name, obliquingAngle, textHeight, widthFactor, fontFile, 0, false,
                           false, update);
}

}  // namespace cmnAcadDB
