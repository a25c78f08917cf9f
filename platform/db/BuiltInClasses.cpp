/*
 * Calls desc() once for each built-in database class and marks four of them for the class section
 * of a drawing file. All of it happens in the initialiser of a function-local static, so later
 * calls return at once.
 */
#include "platform/db/BuiltInClasses.h"

#include "platform/db/Attribute.h"
#include "platform/db/AttributeDefinition.h"
#include "platform/db/BlockReference.h"
#include "platform/db/BlockTable.h"
#include "platform/db/Circle.h"
#include "platform/db/Dictionary.h"
#include "platform/db/Face.h"
#include "platform/db/Group.h"
#include "platform/db/LayerTable.h"
#include "platform/db/Layout.h"
#include "platform/db/Line.h"
#include "platform/db/LinetypeTable.h"
#include "platform/db/MText.h"
#include "platform/db/Point.h"
#include "platform/db/Polyline.h"
#include "platform/db/Polyline2d.h"
#include "platform/db/Polyline3d.h"
#include "platform/db/PolylineVertex.h"
#include "platform/db/RegAppTable.h"
#include "platform/db/Region.h"
#include "platform/db/Text.h"
#include "platform/db/TextStyleTable.h"
#include "platform/db/ViewTables.h"
#include "platform/db/Viewport.h"
#include "platform/db/WipeoutVariables.h"
#include "platform/db/Xline.h"
#include "platform/db/Xrecord.h"

namespace platform::db {

// May be called any number of times and from several places. A new built-in class needs its header
// above and an entry in the first list; if its kind has no fixed type number in the drawing
// format, it needs one in the second list as well.
void RegisterBuiltInClasses() {
    // The language runs this initialiser once, even when several threads arrive together: the
    // others wait until it has finished, so no caller returns while the lists are half done.
    static const bool registered = [] {
        // The desc() calls that build this list are the point of the loop; its body does nothing
        // with the pointers. The general classes AcDbObject, AcDbEntity and AcDbCurve stand before
        // the curves, such as AcDbLine.
        for (AcRxClass* cls : {AcDbObject::desc(),
                               AcDbEntity::desc(),
                               AcDbCurve::desc(),
                               AcDbLine::desc(),
                               AcDbCircle::desc(),
                               AcDbArc::desc(),
                               AcDbPoint::desc(),
                               AcDbXline::desc(),
                               AcDbRay::desc(),
                               AcDbText::desc(),
                               AcDbMText::desc(),
                               AcDbAttributeDefinition::desc(),
                               AcDbAttribute::desc(),
                               AcDbBlockReference::desc(),
                               AcDbPolyline::desc(),
                               AcDbVertex::desc(),
                               AcDb2dVertex::desc(),
                               AcDb2dPolyline::desc(),
                               AcDbFace::desc(),
                               AcDb3dPolylineVertex::desc(),
                               AcDb3dPolyline::desc(),
                               AcDbRegion::desc(),
                               AcDbViewport::desc(),
                               AcDbBlockTableRecord::desc(),
                               AcDbLayerTableRecord::desc(),
                               AcDbLinetypeTableRecord::desc(),
                               AcDbTextStyleTableRecord::desc(),
                               AcDbRegAppTableRecord::desc(),
                               AcDbViewportTableRecord::desc(),
                               AcDbViewTableRecord::desc(),
                               AcDbUCSTableRecord::desc(),
                               AcDbDimStyleTableRecord::desc(),
                               AcDbDictionary::desc(),
                               AcDbXrecord::desc(),
                               AcDbGroup::desc(),
                               AcDbWipeoutVariables::desc(),
                               AcDbPlotSettings::desc(),
                               AcDbLayout::desc()})
            (void)cls;
        // Kinds without a fixed type number in the drawing format are listed in a file's
        // class section all the same.
        for (AcRxClass* listed : {AcDbPolyline::desc(), AcDbXrecord::desc(), AcDbLayout::desc(),
                                  AcDbWipeoutVariables::desc()})
            listed->setListedInClassSection(true);
        // The value carries no information; it only gives the static something to be initialised
        // with, and the cast below keeps it from being reported as unused.
        return true;
    }();
    (void)registered;
}

}  // namespace platform::db
