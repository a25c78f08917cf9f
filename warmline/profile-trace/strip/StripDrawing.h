#pragma once
// What the strip's drivers share in drawing: points on the plan's plane, a new entity handed
// to model space, and the strip's dimension styles.

#include <map>
#include <memory>
#include <string>

#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Entity.h"

namespace wl::profile {

AcGePoint3d OnStrip(const AcGePoint2d& point);
AcGePoint2d Planar(const AcGePoint3d& point);

// Model space of the working drawing takes the entity; false, the entity deleted, when not.
bool AddToModel(std::unique_ptr<AcDbEntity> entity, AcDbObjectId& id);

// The database defaults, the style of the option (from the strip's template drawing when the
// drawing lacks it; the current one when neither has it or the option names none), then the
// entity options; false when the entity options could not be applied.
bool DressStripDimension(AcDbDimension& dimension, const wchar_t* styleOption,
                         const wchar_t* entityOption);

// While one stands (a strip build), a dimension style is looked for once: the style found, or
// that none could be had, serves every later dimension.
class CStripStyleScope {
public:
    CStripStyleScope();
    ~CStripStyleScope();
    CStripStyleScope(const CStripStyleScope&) = delete;
    CStripStyleScope& operator=(const CStripStyleScope&) = delete;

private:
    std::map<std::wstring, AcDbObjectId> m_styles;
    std::map<std::wstring, AcDbObjectId>* m_outer;
};

}  // namespace wl::profile
