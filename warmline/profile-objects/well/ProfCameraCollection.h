#pragma once
// The wells on the profiles of one drawing, and their driver: the outline hanging from the
// ground line at the station, the floor's note, the depth texts and the ordinate; the depth
// of a profile's wells from the pipes and connections that pass them.

#include <memory>
#include <vector>

#include "warmline/profile-objects/pattern/ProfKindCollection.h"
#include "warmline/profile-objects/pattern/ProfObjectDriver.h"
#include "warmline/profile-objects/well/ProfCamera.h"
#include "warmline/session/ObjectCache.h"

class AcDbPolyline;

namespace wl::profile {

// The four corners from the ground at the station down the depth and back up, the size of
// the outline apart; a polyline of another count is laid anew. The record's top mark
// follows the ground (design line first), a depth of 0 becomes 1.86. False without the
// ground at the station.
bool ShapeWellOutline(AcDbPolyline* outline, CKestObject* well, CKestObject* profile);
// A new outline the caller owns; null when it cannot be shaped.
AcDbPolyline* CreateWellOutline(CKestObject* well, CKestObject* profile);
bool DrawWellBottomMark(CKestObject* profile, CKestObject* well);
bool DrawWellDepthTexts(CKestObject* profile, CKestObject* well);
bool DrawWellOrdinate(CKestObject* profile, CKestObject* well);

class CProfCameraDrawer : public CProfObjectDriver {
public:
    // The outline in model space; false without a frame or the ground at the station.
    bool Draw() override;
    // The ordinate and the floor note, then the outline with its depth texts.
    bool Erase() override;

protected:
    // The outline reshaped, then the floor note, the depth texts and the ordinate; the first
    // failing step ends it.
    bool PlaceGraphics() override;
    // The frame around the top's middle, the profile position there, the depth and the size
    // from the walls; the companions from their links.
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CProfCamera* Well() const { return dynamic_cast<CProfCamera*>(GetObject()); }
};

class CProfCameraCollection : public CProfKindCollection<CProfCamera> {
public:
    explicit CProfCameraCollection(const CObjectCache& cache)
        : CProfKindCollection(cache, new CProfCameraDrawer) {}

    // As the kind's, a well that cannot be made said on the command line; then the depths.
    bool UpdateProfileObjects(CKestObject* profile, const std::vector<CameraInfo>& records);
    // Each well on the layer of its options gets its floor below the lowest pipe reaching
    // under its walls (a channel 0.5 lower) and the connections between them, by the laying
    // rules' allowance; the count of wells updated is printed. False without a frame, without
    // traces, or at the first well without ground.
    bool UpdateDepths(CKestObject* profile);
    // The well's description, line by line; false for an id it does not hold.
    bool GetObjectHint(const AcDbObjectId& id, CString& text) override;

protected:
    void ReportFailedCreate(const CameraInfo& record) override;
};

}  // namespace wl::profile
