#pragma once
// What an entity is told about the drawing it draws itself into. The CAD program implements
// these interfaces; the entity only asks.

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Matrix3d.h"

class AcDbDatabase;

// The drawing as a whole: which database, and whether the drawing goes to a plot.
class AcGiContext {
public:
    virtual ~AcGiContext() = default;
    virtual Adesk::Boolean isPlotGeneration() const = 0;
    virtual AcDbDatabase* database() const = 0;
};

// The view of one viewport. Eye coordinates look down their Z axis towards the origin:
// X runs to the right of the screen or sheet, Y up.
class AcGiViewport {
public:
    virtual ~AcGiViewport() = default;
    virtual void getModelToEyeTransform(AcGeMatrix3d& matrix) const = 0;
    virtual void getEyeToModelTransform(AcGeMatrix3d& matrix) const = 0;
};

// What every kind of drawing shares.
class AcGiCommonDraw {
public:
    virtual ~AcGiCommonDraw() = default;
    virtual AcGiContext* context() = 0;
};

// Drawing into one particular viewport.
class AcGiViewportDraw : public AcGiCommonDraw {
public:
    virtual AcGiViewport& viewport() const = 0;
    // The viewport entity of a layout, or the tiled viewport's record in model space.
    virtual AcDbObjectId viewportObjectId() const = 0;
};
