/*
 * Makes the built-in drawing classes known before a file reader looks them up, and marks those
 * that a file has to name in its class section. One function does both in two passes, run by the
 * initialiser of a local static, so later calls do no work. The first pass acts through its desc()
 * calls alone; the second sets a flag on nine of the same classes.
 */
#include "platform/db/setup/BuiltInClasses.h"

#include "platform/db/entities/Attribute.h"
#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/Face.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Leader.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MInsertBlock.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Point.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Polyline2d.h"
#include "platform/db/entities/Polyline3d.h"
#include "platform/db/entities/PolylineVertex.h"
#include "platform/db/entities/Region.h"
#include "platform/db/entities/Spline.h"
#include "platform/db/entities/Text.h"
#include "platform/db/entities/Viewport.h"
#include "platform/db/entities/Xline.h"
#include "platform/db/entities/raster/RasterImage.h"
#include "platform/db/entities/raster/Wipeout.h"
#include "platform/db/entities/raster/WipeoutVariables.h"
#include "platform/db/entities/table/Table.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/Group.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/Layout.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/Material.h"
#include "platform/db/tables/RegAppTable.h"
#include "platform/db/tables/SortentsTable.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/db/tables/Xrecord.h"

namespace platform::db {

// Must have run before names from a file are resolved to classes; calling it again is harmless. A
// new class goes into the first list, and into the second as well when the drawing format gives
// its kind no fixed type number.
void RegisterBuiltInClasses() {
    // A local static is initialised once, on the first call, and the language makes threads that
    // arrive meanwhile wait until that is done. The initialiser must not lead back here: entering
    // it again from the same thread is undefined behaviour, so no desc() may call this function.
    // Should it throw, the static counts as not initialised and the next call runs both passes
    // again.
    static const bool registered = [] {
        // Building the list evaluates each desc(), and that is where the effect lies; the body has
        // nothing left to do, and its cast keeps the unused variable from raising a warning.
        // Without this loop a class absent from the second list, such as AcDbLine, would not be
        // touched here. General classes stand before the kinds built on them: AcDbEntity and
        // AcDbCurve before AcDbLine, AcDbDimension before AcDbRotatedDimension.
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
                               AcDbMInsertBlock::desc(),
                               AcDbPolyline::desc(),
                               AcDbVertex::desc(),
                               AcDb2dVertex::desc(),
                               AcDb2dPolyline::desc(),
                               AcDbFace::desc(),
                               AcDbEllipse::desc(),
                               AcDbHatch::desc(),
                               AcDbSpline::desc(),
                               AcDbLeader::desc(),
                               AcDbRasterImage::desc(),
                               AcDbRasterImageDef::desc(),
                               AcDbWipeout::desc(),
                               AcDbDimension::desc(),
                               AcDbRotatedDimension::desc(),
                               AcDbAlignedDimension::desc(),
                               AcDb2LineAngularDimension::desc(),
                               AcDbDiametricDimension::desc(),
                               AcDbRadialDimension::desc(),
                               AcDb3PointAngularDimension::desc(),
                               AcDbOrdinateDimension::desc(),
                               AcDb3dPolylineVertex::desc(),
                               AcDb3dPolyline::desc(),
                               AcDbRegion::desc(),
                               AcDbViewport::desc(),
                               AcDbTable::desc(),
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
                               AcDbLayout::desc(),
                               AcDbMaterial::desc(),
                               AcDbSortentsTable::desc()})
            (void)cls;
        // Kinds without a fixed type number in the drawing format are listed in a file's
        // class section all the same.
        for (AcRxClass* listed :
             {AcDbPolyline::desc(), AcDbXrecord::desc(), AcDbLayout::desc(),
              AcDbWipeoutVariables::desc(), AcDbRasterImage::desc(), AcDbRasterImageDef::desc(),
              AcDbMaterial::desc(), AcDbWipeout::desc(), AcDbTable::desc()})
            listed->setListedInClassSection(true);
        // The value reports no success or failure; it only gives the static something to hold.
        return true;
    }();
    (void)registered;
}

}  // namespace platform::db
