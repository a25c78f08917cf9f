#pragma once
// The characteristic points of one drawing's diagram and their driver: a circle with its
// marking's note. An edited circle whose centre lies on nets takes the radius that holds all
// their pipe lines again.

#include <vector>

#include "core/drivers/KestDriver.h"
#include "warmline/scheme/charpoint/SchCharPoint.h"
#include "warmline/scheme/net/SchNetData.h"
#include "warmline/scheme/pattern/SchCollection.h"

namespace wl::scheme {

class CSchCharPointDriver : public CKestDriver {
public:
    CSchCharPointDriver();
    bool Draw() override;

protected:
    // Fails without "radius", the centre already set.
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CSchCharPoint* Point() const { return dynamic_cast<CSchCharPoint*>(GetObject()); }
};

class CSchCharPointCollection : public CSchCollection<CSchCharPoint> {
public:
    explicit CSchCharPointCollection(const IObjectCache& cache)
        : CSchCollection(cache, new CSchCharPointDriver) {}

    // The farthest pipe line of the nets from the point, and half a spacing more.
    static double EnclosingRadius(const std::vector<SchNetData>& nets,
                                  const kest::geometry::CPoint2d& point);

protected:
    // Without a session or off every net the radius stays.
    void Correct(CSchCharPoint& point) override;
};

}  // namespace wl::scheme
