/*
 * Draws one row for each ground that has a pattern, moving a point down the UCS y direction: the
 * hatch first, then its frame, then the name. Each size derives from the legend text height. A
 * smart pointer owns a new hatch or text until model space has taken it, so a refused one is
 * deleted here.
 */
#include "warmline/profile-boreholes/GroundLegend.h"

#include <memory>

#include "options/records/TextOptItem.h"
#include "platform/db/entities/Text.h"
#include "plinth/database/Layers.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-boreholes/HatchedLoop.h"

namespace wl::profile {
namespace {

constexpr int kByLayer = 256;

// Dropping z keeps the rows in the plane the hatches are built in; a tilted UCS shortens the
// vectors.
AcGeVector3d Flat(const AcGeVector3d& direction) { return {direction.x, direction.y, 0.0}; }

AcGePoint2d Plan(const AcGePoint3d& point) { return {point.x, point.y}; }

bool AddHatch(const AcGePoint2dArray& loop, const CHatchOptItem& options, AcDbDatabase* database) {
    auto hatch = HatchedLoop(loop, options);
    AcDbObjectId id;
    if (hatch == nullptr || cmnAcadDB::addToModelSpace(hatch.get(), id, database) != Acad::eOk)
        return false;
    hatch.release();
    return true;
}

bool AddName(const CString& name, const AcGePoint3d& position, double angle,
             const CHatchOptItem& options, AcDbDatabase* database) {
    auto text = std::make_unique<AcDbText>(position, name.GetString());
    OptionValue<CTextOptItem>(L"prof-borehole-opt", L"legend-text-opt").ApplyOptions(text.get());
    // Comes after the text options, so that the ground's layer wins over theirs.
    cmnAcadDB::setEntityLayer(text.get(), options.layer);
    text->setRotation(angle);
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(text.get(), id, database) != Acad::eOk) return false;
    text.release();
    return true;
}

}  // namespace

bool DrawGroundLegend(const GroundHatches& grounds, const AcGePoint3d& start,
                      AcDbDatabase* database) {
    const double a = OptionValue<CTextOptItem>(L"prof-borehole-opt", L"legend-text-opt").height;
    const AcGeVector3d X = Flat(database->ucsxdir()), Y = Flat(database->ucsydir());
    // With a text height of 2.5 the box is 10 by 2.5, the name stands 1.25 to its right, and rows
    // start 3.75 apart.
    const AcGeVector3d W = X * (4.0 * a), H = Y * a, T = X * (a / 2.0);
    AcGePoint3d P = start;
    for (const auto& [name, options] : grounds) {
        // Skipping before the step down leaves no gap in the legend.
        if (options.patternName.IsEmpty()) continue;
        const AcGePoint3d corners[] = {P, P + W, P + W - H, P - H};
        AcGePoint2dArray loop;
        for (const AcGePoint3d& corner : corners) loop.append(Plan(corner));
        // The first corner again, closing the loop.
        loop.append(Plan(P));
        if (!AddHatch(loop, options, database)) return false;
        AcDbObjectId frame;
        geometry::polyline2d(loop).Draw(frame, kByLayer, options.layer);
        AcGePoint3d position = corners[1] + (corners[2] - corners[1]) / 2.0 + T;
        position.z = 0.0;
        if (!AddName(name, position, AcGeVector2d(W.x, W.y).angle(), options, database))
            return false;
        P -= H * 1.5;
    }
    return true;
}

}  // namespace wl::profile
