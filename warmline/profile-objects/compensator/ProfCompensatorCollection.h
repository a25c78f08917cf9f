#pragma once
// The compensators on the profiles of one drawing, and their driver: the block in the middle
// of the compensator's span on the pipe, turned along it, on top of the draw order.

#include <vector>

#include "warmline/profile-objects/compensator/ProfCompensator.h"
#include "warmline/profile-objects/pattern/ProfKindCollection.h"
#include "warmline/profile-objects/pattern/ProfObjectDriver.h"
#include "warmline/session/ObjectCache.h"

namespace wl::profile {

class CProfCompensatorDriver : public CProfObjectDriver {
public:
    // Over its whole width on the pipe, the mark the mean of the span's ends. False without a
    // frame or a pipe under either end; a block that cannot be turned or dressed goes again.
    bool Draw() override;

protected:
    // The block the record names, when the reference shows another.
    bool PrepareToUpdate() override;
    // The frame under the block, whose scales the block's sizes are read at.
    bool PrepareToLoad() override;
    // Back on the pipe: a U-shaped compensator over its width, a bellows by the slope at its
    // station; then on top of the draw order.
    bool PlaceGraphics() override;
    // The position into the map under "pos"; the frame holding it and the profile position.
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CProfCompensator* Jack() const { return dynamic_cast<CProfCompensator*>(GetObject()); }
};

class CProfCompensatorCollection : public CProfKindCollection<CProfCompensator> {
public:
    explicit CProfCompensatorCollection(const CObjectCache& cache)
        : CProfKindCollection(cache, new CProfCompensatorDriver) {}

    // Each of the frame's compensators laid again and read back, its record appended; one
    // that cannot be laid keeps the record it had. False without compensators on the frame
    // or when any could not be laid.
    bool RelayProfileObjects(CKestObject* profile, std::vector<CompensatorInfo>& records);

    // As the kind's, the held compensator then bound to the frame under its block.
    bool UpdateData(const AcDbObjectId& id) override;
    bool TakeBackData(const AcDbObjectId& id) override;

private:
    // The update or take-back `read` of the kind, then the held compensator bound to the frame
    // under its block, the one it lay on first.
    template <class Read>
    bool KeepingFrame(const AcDbObjectId& id, Read read);
};

}  // namespace wl::profile
