#pragma once
// Draws and rewrites the line of a trace segment and keeps what hangs on its laying in step
// after every store: the channel, the drainage and the sliding supports.

#include "core/drivers/KestDriver.h"
#include "platform/db/ids/ObjectId.h"

namespace wl::plan {

class CSectionManager;
class CTraceSegmentObject;

class CTraceDriver : public CKestDriver {
public:
    CTraceDriver();

    bool Draw() override;

    // The segment whose sliding supports are laid out anew at its next store; null for none.
    void SetCurrentId(const AcDbObjectId& id) { m_currentId = id; }
    const AcDbObjectId& GetCurrentId() const { return m_currentId; }
    // The marks linked to the driver's object; false without an object.
    bool GetSectionLabelIds(AcDbObjectIdArray& ids) const;
    CSectionManager* GetSectionManager() const;

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;
    // False when any of the dependants failed.
    bool CompliteUpdate() override;
    // The dependants go first; one that will not go keeps the segment.
    bool ObjectErased() override;

private:
    CTraceSegmentObject* Segment() const;

    AcDbObjectId m_currentId;
};

}  // namespace wl::plan
