/*
 * Maps an entity kind to the function that makes or copies its class. Registration and lookup
 * share one map per function type.
 */
#include "geometry/curves/imp/EntityFactory.h"

#include <map>

namespace kest::geometry {

namespace {

// Filled while the library loads, read-only afterwards.
template <class Function>
std::map<KeGe::EntityId, Function>& registry() {
    // Built on the first call, so registrations from other source files work in whatever order
    // their initialisers run.
    static std::map<KeGe::EntityId, Function> functions;
    return functions;
}

template <class Function>
Function lookUp(KeGe::EntityId kind) {
    const auto& functions = registry<Function>();
    // find, unlike the index operator, adds no entry for an unknown kind.
    const auto found = functions.find(kind);
    return found == functions.end() ? nullptr : found->second;
}

}  // namespace

// The first registration of a kind wins; a second leaves it in place and returns false.
bool registerEntity2dMaker(KeGe::EntityId kind, Entity2dMaker maker) {
    return registry<Entity2dMaker>().emplace(kind, maker).second;
}

Entity2dMaker entity2dMaker(KeGe::EntityId kind) { return lookUp<Entity2dMaker>(kind); }

bool registerEntity3dCopier(KeGe::EntityId kind, Entity3dCopier copier) {
    return registry<Entity3dCopier>().emplace(kind, copier).second;
}

Entity3dCopier entity3dCopier(KeGe::EntityId kind) { return lookUp<Entity3dCopier>(kind); }

}  // namespace kest::geometry
