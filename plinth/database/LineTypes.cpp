#include "plinth/database/LineTypes.h"

#include <memory>

#include "platform/db/database/LinetypeFile.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/ed/CommandLine.h"

CString CAD_LINE_TYPES_FILE = L"acad.lin";

namespace cmnAcadDB {
namespace {

constexpr double kDashLength = 0.5;
constexpr double kGapLength = -0.25;

AcDbDatabase* Resolve(AcDbDatabase* database) {
    return database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
}

Acad::ErrorStatus OpenLinetypes(AcDbDatabase* database,
                                AcDbObjectPointer<AcDbLinetypeTable>& table) {
    if (database == nullptr) return Acad::eInvalidInput;
    return table.open(database->linetypeTableId(), AcDb::kForRead);
}

std::unique_ptr<AcDbLinetypeTableRecord> DashedLinetype(const CString& name) {
    auto linetype = std::make_unique<AcDbLinetypeTableRecord>();
    linetype->setName(name);
    linetype->setComments(name);
    linetype->setPatternLength(kDashLength - kGapLength);
    linetype->setNumDashes(2);
    linetype->setDashLengthAt(0, kDashLength);
    linetype->setDashLengthAt(1, kGapLength);
    for (int dash = 0; dash < 2; ++dash) {
        linetype->setShapeScaleAt(dash, 1.0);
        linetype->setTextAt(dash, name);
    }
    return linetype;
}

// The dashed line type of that name, made when the table lacks it.
Acad::ErrorStatus FindOrMakeDashed(AcDbLinetypeTable* table, const CString& name,
                                   AcDbObjectId& id) {
    if (table->getAt(name, id) == Acad::eOk) return Acad::eOk;
    if (const Acad::ErrorStatus es = table->upgradeOpen(); es != Acad::eOk) return es;
    return platform::db::AddNewRecord(*table, DashedLinetype(name), id);
}

void ReportLoadFailure(Acad::ErrorStatus status, const CString& fileName, const CString& name) {
    switch (status) {
        case Acad::eFileNotFound:
            acutPrintf(L"\nФайл типов линий %s не найден.", static_cast<const wchar_t*>(fileName));
            break;
        case Acad::eUndefinedLineType:
            acutPrintf(L"\nТип линии %s не найден в файле %s", static_cast<const wchar_t*>(name),
                       static_cast<const wchar_t*>(fileName));
            break;
        case Acad::eBadLinetypeName:
            acutPrintf(L"\nНе верное название типа линии %s", static_cast<const wchar_t*>(name));
            break;
        default:
            break;
    }
}

}  // namespace

Acad::ErrorStatus setLineTypeDashed(AcDbEntity* entity, CString name, double scale) {
    AcDbObjectPointer<AcDbLinetypeTable> table;
    if (OpenLinetypes(acdbHostApplicationServices()->workingDatabase(), table) != Acad::eOk)
        return Acad::eInvalidInput;
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = FindOrMakeDashed(table, name, id); es != Acad::eOk) return es;
    const Acad::ErrorStatus es = entity->setLinetype(id, true);
    entity->setLinetypeScale(scale, true);
    return es;
}

Acad::ErrorStatus dropLineTypeDashed(AcDbEntity* entity) {
    AcDbObjectPointer<AcDbLinetypeTable> table;
    if (OpenLinetypes(acdbHostApplicationServices()->workingDatabase(), table) != Acad::eOk)
        return Acad::eInvalidInput;
    AcDbObjectId byLayer;
    if (const Acad::ErrorStatus es = table->getAt(L"ByLayer", byLayer); es != Acad::eOk) return es;
    return entity->setLinetype(byLayer, true);
}

bool loadLineType(const CString& fileName, const CString& name, AcDbObjectId& id,
                  AcDbDatabase* database) {
    database = Resolve(database);
    if (database == nullptr) return false;
    if (!fileName.IsEmpty())
        ReportLoadFailure(acdbLoadLineTypeFile(name, fileName, database), fileName, name);
    if (name.IsEmpty()) return false;
    AcDbObjectPointer<AcDbLinetypeTable> table;
    if (OpenLinetypes(database, table) != Acad::eOk) return false;
    if (table->getAt(name, id) == Acad::eOk) return true;
    acutPrintf(L"\nНе найден тип линий %s.", static_cast<const wchar_t*>(name));
    return false;
}

bool setLineType(AcDbEntity* entity, CString name, double scale, AcDbDatabase* database) {
    AcDbObjectPointer<AcDbLinetypeTable> table;
    if (OpenLinetypes(Resolve(database), table) != Acad::eOk) return false;
    AcDbObjectId id;
    if (table->getAt(name, id) != Acad::eOk) return false;
    entity->setLinetype(id, true);
    entity->setLinetypeScale(scale, true);
    return true;
}

}  // namespace cmnAcadDB
