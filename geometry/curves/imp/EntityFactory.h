#pragma once
// Kind-to-class tables behind CEntity2d::copy and CEntity3d::copy. Each public entity class
// registers itself from its own source file, so a new kind needs no change here.

#include "geometry/core/KeGe.h"

namespace kest::geometry {

class CEntity2d;
class CEntity3d;

// Makes a default entity of one class (a 2D copy is that class's default entity).
using Entity2dMaker = CEntity2d* (*)();
// Copies an entity of one class with that class's copy constructor.
using Entity3dCopier = CEntity3d* (*)(const CEntity3d&);

bool registerEntity2dMaker(KeGe::EntityId kind, Entity2dMaker maker);
// Null for a kind nobody registered.
Entity2dMaker entity2dMaker(KeGe::EntityId kind);

bool registerEntity3dCopier(KeGe::EntityId kind, Entity3dCopier copier);
// Null for a kind nobody registered.
Entity3dCopier entity3dCopier(KeGe::EntityId kind);

template <class Entity>
CEntity2d* makeDefaultEntity2d() {
    return new Entity();
}

template <class Entity>
CEntity3d* copyEntity3d(const CEntity3d& source) {
    const auto* typed = dynamic_cast<const Entity*>(&source);
    return typed ? new Entity(*typed) : nullptr;
}

}  // namespace kest::geometry
