#pragma once
// The U-shaped compensators of one drawing's diagram and their driver: the block over
// everything else, its lengths never zero. An edited block on a net is turned along the net
// again and stretched across its pipe lines.

#include "warmline/scheme/compensator/SchCompensator.h"
#include "warmline/scheme/net/SchNetData.h"
#include "warmline/scheme/pattern/SchBlockDriver.h"
#include "warmline/scheme/pattern/SchCollection.h"

namespace wl::scheme {

class CSchCompensatorDriver : public CSchBlockDriver {
public:
    CSchCompensatorDriver();

protected:
    // A zero length becomes 1e-6 in the record, which the block cannot take as 0.
    bool PrepareToUpdate() override;
    kest::geometry::CPoint2d Position() const override { return Compensator()->GetInfo().pos; }

private:
    CSchCompensator* Compensator() const { return dynamic_cast<CSchCompensator*>(GetObject()); }
};

class CSchCompensatorCollection : public CSchCollection<CSchCompensator> {
public:
    explicit CSchCompensatorCollection(const IObjectCache& cache)
        : CSchCollection(cache, new CSchCompensatorDriver) {}

    // Turned along the net and stretched to its farthest pipe line on either side, the loop's
    // side with half a spacing more.
    static void FitToNet(const SchNetData& net, SchCompensatorInfo& info);

protected:
    // Without a session or off every net the compensator stays as loaded.
    void Correct(CSchCompensator& compensator) override;
};

}  // namespace wl::scheme
