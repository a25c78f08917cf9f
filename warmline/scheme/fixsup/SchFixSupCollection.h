#pragma once
// The fixed supports of one drawing's diagram and their driver: the cross line through the
// support's point reaches half a pipe-line spacing beyond the outermost pipe line on either
// side of the net it lies on, and each pipe line it crosses carries a symbol.

#include "core/drivers/KestDriver.h"
#include "warmline/scheme/fixsup/SchFixSup.h"
#include "warmline/scheme/pattern/SchCollection.h"

namespace wl::scheme {

class CSchFixSupDriver : public CKestDriver {
public:
    CSchFixSupDriver();
    // Fails without a session.
    bool Draw() override;

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    // The position from the middle vertex and the angle of the cross line it would have
    // there; the polyline stays as it is.
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;
    // A support on no net keeps its stored symbols' list.
    bool CompliteUpdate() override;
    bool CompliteLoad() override;
    bool ObjectErased() override;

private:
    CSchFixSup* Support() const { return dynamic_cast<CSchFixSup*>(GetObject()); }
};

class CSchFixSupCollection : public CSchCollection<CSchFixSup> {
public:
    explicit CSchFixSupCollection(const IObjectCache& cache)
        : CSchCollection(cache, new CSchFixSupDriver) {}
};

}  // namespace wl::scheme
