#include "plinth/geometry2d/StyledDrawing.h"

#include "plinth/common/NameChecks.h"
#include "plinth/database/Layers.h"
#include "plinth/database/SpaceEntities.h"

namespace geometry::detail {

Acad::ErrorStatus AddStyled(AcDbEntity* entity, int color, const CString& layer, AcDbObjectId& id) {
    if (color >= 0 && color < 256) entity->setColorIndex(static_cast<Adesk::UInt16>(color), true);
    if (layer != L"0") {
        CString name = layer;
        if (cmnCommonFuncs::isValidLayerName(name, true))
            cmnAcadDB::setEntityLayer(entity, name, true);
    }
    const Acad::ErrorStatus es = cmnAcadDB::addToModelSpace(entity, id);
    if (es != Acad::eOk) delete entity;
    return es;
}

}  // namespace geometry::detail
