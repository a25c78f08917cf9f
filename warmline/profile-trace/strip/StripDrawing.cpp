#include "warmline/profile-trace/strip/StripDrawing.h"

#include "options/records/EntOptItem.h"
#include "plinth/database/DimStyles.h"
#include "plinth/database/SpaceEntities.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-trace/PlanStripKinds.h"
#include "warmline/profile-trace/strip/StripOptions.h"

namespace wl::profile {

AcGePoint3d OnStrip(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

AcGePoint2d Planar(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

bool AddToModel(std::unique_ptr<AcDbEntity> entity, AcDbObjectId& id) {
    if (cmnAcadDB::addToModelSpace(entity.get(), id) != Acad::eOk) return false;
    entity.release();
    return true;
}

namespace {

// The styles the current strip build looked for by name, a null id for one it could not have.
std::map<std::wstring, AcDbObjectId>* g_styles = nullptr;

// The named style, lent by the strip's template when the drawing lacks it. A build asks
// for the same two styles for every dimension, and a style that neither has would read the
// template again each time, so what a look-up gave is kept while the build stands.
bool StripStyle(const wchar_t* styleOption, AcDbObjectId& style) {
    const CString& name = StripOption<CString>(kStripOptions, styleOption);
    if (name.IsEmpty()) return false;
    const std::wstring key(name.GetString());
    if (g_styles != nullptr) {
        const auto known = g_styles->find(key);
        if (known != g_styles->end() && (known->second.isNull() || !known->second.isErased())) {
            style = known->second;
            return !style.isNull();
        }
    }
    const CString templates =
        plan::ProjectConfigFile(OptionValue<CString>(kStripOptions, L"plan-line-template-path"));
    const bool found = cmnAcadDB::GetDimStyle(style, templates, name);
    if (g_styles != nullptr) (*g_styles)[key] = found ? style : AcDbObjectId::kNull;
    return found;
}

}  // namespace

CStripStyleScope::CStripStyleScope() : m_outer(g_styles) { g_styles = &m_styles; }

CStripStyleScope::~CStripStyleScope() { g_styles = m_outer; }

bool DressStripDimension(AcDbDimension& dimension, const wchar_t* styleOption,
                         const wchar_t* entityOption) {
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    dimension.setDatabaseDefaults(working);
    AcDbObjectId style;
    if (StripStyle(styleOption, style)) dimension.setDimensionStyle(style);
    return StripOption<CEntOptItem>(kStripOptions, entityOption).ApplyOptions(&dimension, working);
}

}  // namespace wl::profile
