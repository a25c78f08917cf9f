/*
 * Equips the collection with the borehole drawer and a loader over the given object cache, and
 * registers its slot with the draft registry.
 */
#include "warmline/profile-boreholes/ProfBoreholeCollection.h"

#include "warmline/profile-boreholes/ProfBoreholeDrawer.h"
#include "warmline/session/DraftRegistry.h"

namespace wl::profile {

CProfBoreholeCollection::CProfBoreholeCollection(const IObjectCache& cache) {
    SetDriver(new CProfBoreholeDrawer);
    SetLoader(new CCacheLoader<CProfBorehole>(&cache));
}

void RegisterBoreholeKind(CDraftRegistry& registry) {
    registry.Register<DraftSlot::ProfBoreholeCollection>();
}

}  // namespace wl::profile
