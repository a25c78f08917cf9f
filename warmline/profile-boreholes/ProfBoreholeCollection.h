#pragma once
// The boreholes drawn since the drawing's session began; a plain collection without a
// reactor, so that a drawn borehole stays as it is.

#include <vector>

#include "core/collections/KestCollection.h"
#include "core/collections/KestLoader.h"
#include "warmline/profile-boreholes/ProfBorehole.h"

namespace wl {
class CDraftRegistry;
}

namespace wl::profile {

class CProfBoreholeCollection : public CKestCollection<CProfBorehole, std::vector> {
public:
    explicit CProfBoreholeCollection(const IObjectCache& cache);
};

// Its slot of the drawing session.
void RegisterBoreholeKind(CDraftRegistry& registry);

}  // namespace wl::profile
