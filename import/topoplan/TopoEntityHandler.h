#pragma once
// What is done with each Topoplan object of the current drawing: its own objects and the
// hatches and polylines that carry Topoplan's extended data, each handed over open for
// reading by its exact class.

#include "import/topoplanobj/ModelObjects.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Polyline.h"

namespace topoplan {

class CTopoEntityHandlerI {
public:
    virtual ~CTopoEntityHandlerI() = default;
    virtual void HandleEntity(const AcDbPolyline* polyline) = 0;
    virtual void HandleEntity(const AcDbHatch* hatch) = 0;
    virtual void HandleEntity(const topo::model::vector_object* object) = 0;
    virtual void HandleEntity(const topo::model::area_object* object) = 0;
    virtual void HandleEntity(const topo::model::line_object* object) = 0;
    virtual void HandleEntity(const topo::model::point_object* object) = 0;

    // One selection of the whole drawing and one pass over it; an entity of another class,
    // derived ones included, is passed over. Throws 1005 when nothing is selected.
    void ForEachTopoEntity();
};

// Hands Topoplan's own objects to the handler's AddTopoplanObject and hatches and polylines
// to its AddDrawnObject, each a template over the exact class.
template <class Handler>
class CTopoEntityForwarder : public CTopoEntityHandlerI {
public:
    void HandleEntity(const AcDbPolyline* polyline) override { Self().AddDrawnObject(polyline); }
    void HandleEntity(const AcDbHatch* hatch) override { Self().AddDrawnObject(hatch); }
    void HandleEntity(const topo::model::vector_object* object) override {
        Self().AddTopoplanObject(object);
    }
    void HandleEntity(const topo::model::area_object* object) override {
        Self().AddTopoplanObject(object);
    }
    void HandleEntity(const topo::model::line_object* object) override {
        Self().AddTopoplanObject(object);
    }
    void HandleEntity(const topo::model::point_object* object) override {
        Self().AddTopoplanObject(object);
    }

private:
    Handler& Self() { return static_cast<Handler&>(*this); }
};

// A selection-set call's result other than RTNORM throws 1004 with the result.
void CheckCadResult(int result);

}  // namespace topoplan
