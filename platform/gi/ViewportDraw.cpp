/*
 * Builds the drawing context for one viewport from its database object. The view's target,
 * direction and twist are turned into a matrix while the object is open, so the finished context
 * does not refer back to it.
 */
#include "platform/gi/ViewportDraw.h"

#include "platform/db/entities/Viewport.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/ViewTables.h"

namespace platform::gi {

namespace {

// Expects one of the two viewport kinds: the second cast is not tested here, so DrawInViewport
// checks the type first.
ViewportView ViewOf(const AcDbObject& viewport) {
    if (const AcDbViewport* sheet = AcDbViewport::cast(&viewport))
        return {sheet->viewTarget(), sheet->viewDirection(), sheet->twistAngle()};
    const AcDbViewportTableRecord* tiled = AcDbViewportTableRecord::cast(&viewport);
    return {tiled->target(), tiled->viewDirection(), tiled->viewTwist()};
}

}  // namespace

Acad::ErrorStatus DrawInViewport(AcDbObjectId viewportId, bool plotting,
                                 std::unique_ptr<ViewportDraw>& draw) {
    AcDbObjectPointer<AcDbObject> viewport(viewportId, AcDb::kForRead);
    if (viewport.openStatus() != Acad::eOk) return viewport.openStatus();
    if (!viewport->isKindOf(AcDbViewport::desc()) &&
        !viewport->isKindOf(AcDbViewportTableRecord::desc()))
        return Acad::eWrongObjectType;
    // `draw` is assigned only here, so a failed call leaves the caller's pointer as it was.
    draw = std::make_unique<ViewportDraw>(DrawContext(viewport->database(), plotting),
                                          ViewOf(*viewport.object()), viewportId);
    return Acad::eOk;
}

}  // namespace platform::gi
