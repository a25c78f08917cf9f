#include "warmline/session/standins/Collections.h"

namespace wl::profile {

CProfBoreholeCollection::CProfBoreholeCollection(const IObjectCache& cache) {
    SetDriver(new CStandInDriver<CProfBorehole>);
    SetLoader(new CCacheLoader<CProfBorehole>(&cache));
}

}  // namespace wl::profile
