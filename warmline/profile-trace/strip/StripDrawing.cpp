#include "warmline/profile-trace/strip/StripDrawing.h"

#include "options/records/EntOptItem.h"
#include "plinth/database/DimStyles.h"
#include "plinth/database/SpaceEntities.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-trace/PlanStripKinds.h"

namespace wl::profile {

AcGePoint3d OnStrip(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

AcGePoint2d Planar(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

bool AddToModel(std::unique_ptr<AcDbEntity> entity, AcDbObjectId& id) {
    if (cmnAcadDB::addToModelSpace(entity.get(), id) != Acad::eOk) return false;
    entity.release();
    return true;
}

void DressStripDimension(AcDbDimension& dimension, const wchar_t* styleOption,
                         const wchar_t* entityOption) {
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    dimension.setDatabaseDefaults(working);
    AcDbObjectId style;
    const CString templates =
        plan::ProjectConfigFile(OptionValue<CString>(kStripOptions, L"plan-line-template-path"));
    if (cmnAcadDB::GetDimStyle(style, templates, OptionValue<CString>(kStripOptions, styleOption)))
        dimension.setDimensionStyle(style);
    OptionValue<CEntOptItem>(kStripOptions, entityOption).ApplyOptions(&dimension, working);
}

}  // namespace wl::profile
