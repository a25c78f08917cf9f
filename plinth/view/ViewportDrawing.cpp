/*
 * Answers two questions for an entity's viewport drawing: whether its drawing shows a layout, and
 * which model direction reads as horizontal. The direction is first chosen in eye coordinates, the
 * X axis on screen or a rotated axis while plotting, and is then carried into model space by the
 * viewport's own transform.
 */
#include "plinth/view/ViewportDrawing.h"

#include <array>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Viewport.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Layout.h"
#include "plinth/database/ErrorStatus.h"

namespace cmnAcadDB {

namespace {

// The sheet's horizontal in eye coordinates, by plot rotation (0, 90, 180, 270 degrees).
const std::array<AcGeVector3d, 4> kSheetHorizontal{AcGeVector3d(1, 0, 0), AcGeVector3d(0, -1, 0),
                                                   AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0)};

// Goes from the viewport to the block that owns it and on to that block's layout, which holds the
// plot rotation.
AcGeVector3d PlottedHorizontal(const AcDbObjectId& viewportId) {
    AcDbObjectPointer<AcDbViewport> viewport(viewportId, AcDb::kForRead);
    CheckStatus(viewport.openStatus());
    AcDbObjectPointer<AcDbBlockTableRecord> owner(viewport->blockId(), AcDb::kForRead);
    CheckStatus(owner.openStatus());
    AcDbObjectPointer<AcDbLayout> layout(owner->getLayoutId(), AcDb::kForRead);
    CheckStatus(layout.openStatus());
    // A rotation of 90 degrees has the value 1 and picks (0, -1, 0); the mask keeps the index
    // within the four entries.
    return kSheetHorizontal[static_cast<std::size_t>(layout->plotRotation()) & 3];
}

}  // namespace

bool IsDrawToPaperSpace(AcGiViewportDraw* draw) {
    if (draw == nullptr) return false;
    const AcDbObjectId viewportId = draw->viewportObjectId();
    if (!viewportId.isValid()) return false;
    const AcDbDatabase* database = viewportId.database();
    return database != nullptr && !database->tilemode();
}

AcGeVector3d GetPaperHorizontalDir(AcGiViewportDraw* draw) {
    // Without a context there is no viewport to ask; a status says so instead of a crash.
    if (draw == nullptr) CheckStatus(Acad::eNullObjectPointer);
    AcGeVector3d horizontal = AcGeVector3d::kXAxis;
    const AcGiContext* context = draw->context();
    if (context != nullptr && context->isPlotGeneration())
        horizontal = PlottedHorizontal(draw->viewportObjectId());
    AcGeMatrix3d eyeToModel;
    draw->viewport().getEyeToModelTransform(eyeToModel);
    // A vector takes only the linear part of the matrix, so the eye position does not shift the
    // direction.
    return horizontal.transformBy(eyeToModel);
}

}  // namespace cmnAcadDB
