#pragma once
// The driver of the point kinds drawn as one block reference of a block from the kind's
// template drawing: placed at the record's position, turned by its angle and scaled by
// 1000/N. A store puts the map's position and rotation on the reference and, where the kind
// says so, its scale back to 1000/N; a read takes them back, with the block's name where the
// kind keeps one, and then a store first swaps the block when the record names another.

#include "core/drivers/KestDriver.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-traces/pattern/PointKind.h"

namespace wl::plan {

// The template's steps, written once for every kind.

// Inserts the object's block at the position, turned, scaled and dressed in the object's
// entity options, and binds the object to it; a failure leaves no entity behind.
bool DrawBlock(CKestObject& object, const AcGePoint2d& position, double angle);
// Inserts the object's block at the position, neither turned, scaled nor dressed, and binds
// the object to it, for a kind whose store and graphics step do the rest; a failure leaves
// no entity behind.
bool InsertBlock(CKestObject& object, const AcGePoint2d& position);
bool StoreBlockGraphics(AcDbEntity* entity, const CoreMap& map, CKestObject& object,
                        const PointKind& kind);
bool LoadBlockGraphics(AcDbEntity* entity, CoreMap& map, CKestObject& object,
                       const PointKind& kind);
// Makes the reference show the object's block, copied from the template when the drawing
// lacks it; true at once when it shows it already.
bool SwapBlock(const CKestObject& object);

template <class Object>
class CBlockDriver : public CKestDriver {
public:
    using CKestDriver::CKestDriver;

    bool Draw() override {
        Object* object = Current();
        return object != nullptr &&
               DrawBlock(*object, kest::cad::ToAcGe(object->GetInfo().GetPos()),
                         object->GetInfo().GetAngle());
    }

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override {
        return StoreBlockGraphics(entity, map, *Current(), Object::Kind());
    }
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override {
        return LoadBlockGraphics(entity, map, *Current(), Object::Kind());
    }
    bool PrepareToUpdate() override {
        return Object::Kind().blockKey == nullptr || SwapBlock(*Current());
    }

    Object* Current() const { return static_cast<Object*>(GetObject()); }
};

}  // namespace wl::plan
