#pragma once
// The connections on the profiles of one drawing, and their driver: the ellipse and its
// elevation note. A profile's connections are replaced as a whole, and an edit of an ellipse
// is taken in without a redraw.

#include "warmline/profile-objects/connect/ProfConnect.h"
#include "warmline/profile-objects/pattern/ProfKindCollection.h"
#include "warmline/profile-objects/pattern/ProfObjectDriver.h"
#include "warmline/session/ObjectCache.h"

namespace wl::profile {

class CProfConnectDrawer : public CProfObjectDriver {
public:
    // A circle of one drawing unit at the profile position; the store shapes it.
    bool Draw() override;
    // The note with its leader line, then the ellipse; false without an object.
    bool Erase() override;
    // The note at the profile position, drawn when there is none (or it was erased), else
    // moved; its leader line's handle goes on the ellipse under "NOTE".
    bool DrawMarkNote(CKestObject* profile);

protected:
    // The ellipse shaped at the profile position, then the note when the option asks for it.
    bool PlaceGraphics() override;
    // The profile position from the ellipse's centre on the frame holding it, the station
    // snapped to the profile's ends; the note from the "NOTE" link.
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CProfConnect* Connection() const { return dynamic_cast<CProfConnect*>(GetObject()); }
};

class CProfConnectCollection : public CProfKindCollection<CProfConnect> {
public:
    explicit CProfConnectCollection(const CObjectCache& cache)
        : CProfKindCollection(cache, new CProfConnectDrawer) {}

    // Every connection of the profile is erased, then each record makes one anew. True.
    bool UpdateProfileObjects(CKestObject* profile, const std::vector<ConnectInfo>& infos);
    // The entity read again; the frame now holding it becomes the profile. Nothing is redrawn
    // or logged.
    bool UpdateData(const AcDbObjectId& id) override;
    // The same: the update draws nothing.
    bool TakeBackData(const AcDbObjectId& id) override { return UpdateData(id); }
};

}  // namespace wl::profile
