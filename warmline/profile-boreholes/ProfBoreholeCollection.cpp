#include "warmline/profile-boreholes/ProfBoreholeCollection.h"

#include "warmline/profile-boreholes/ProfBoreholeDrawer.h"

namespace wl::profile {

CProfBoreholeCollection::CProfBoreholeCollection(const IObjectCache& cache) {
    SetDriver(new CProfBoreholeDrawer);
    SetLoader(new CCacheLoader<CProfBorehole>(&cache));
}

}  // namespace wl::profile
