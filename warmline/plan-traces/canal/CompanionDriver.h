#pragma once
// The driver of a trace segment's companion: its entity is one polyline whose vertices are
// the object's points, written and read directly; the stored map holds the owner alone.

#include "core/drivers/KestDriver.h"
#include "options/records/EntOptItem.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

namespace wl::plan {

// A new polyline of the vertices with the options, in model space of the working drawing.
// False, and nothing left in the drawing, when either step is refused.
bool DrawCompanionPolyline(const AcGePoint2dArray& vertices, bool closed,
                           const CEntOptItem& options, AcDbObjectId& id);
// The polyline's vertices all replaced; false for another entity.
bool WritePolylineVertices(AcDbEntity* entity, const AcGePoint2dArray& vertices, bool closed);
// False for another entity.
bool ReadPolylineVertices(const AcDbEntity* entity, AcGePoint2dArray& vertices);

template <class Object>
class CCompanionDriver : public CKestDriver {
public:
    bool Draw() override {
        Object* object = Current();
        if (object == nullptr) return false;
        AcDbObjectId id;
        const AcGePoint2dArray vertices = object->GetVertices();
        if (!DrawCompanionPolyline(vertices, Object::kClosed, object->GetDefOptions(), id))
            return false;
        object->SetInsertPosition(vertices);
        object->setObjectId(id);
        return true;
    }

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap&) override {
        return WritePolylineVertices(entity, Current()->GetVertices(), Object::kClosed);
    }
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap&) override {
        AcGePoint2dArray vertices;
        return ReadPolylineVertices(entity, vertices) && Current()->SetVertices(vertices);
    }

private:
    Object* Current() const { return static_cast<Object*>(GetObject()); }
};

}  // namespace wl::plan
