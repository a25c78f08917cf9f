#pragma once
// The profile frames of one drawing, in the order they were loaded, then added: the lookups
// the profile commands and the other profile kinds find a frame by, the double-click edit,
// and the reaction to the user's edits of a frame's entity.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/ids/Handle.h"
#include "warmline/profile-objects/frame/ProfObjDriver.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/pattern/ProfCollection.h"
#include "warmline/session/ObjectCache.h"

namespace wl::profile {

class CProfObjectCollection : public CProfCollection<CProfObject> {
public:
    explicit CProfObjectCollection(const CObjectCache& cache);

    // The drawing's open: the frames just loaded are filed by their outlines' boxes, so that
    // each object of the kinds loaded after them finds its frame among those about it; the
    // filing goes once every kind has loaded, and is not used once a frame is added or erased.
    void LoadedInDrawing();
    void DrawingLoaded() { m_filed.reset(); }

    // The first frame, in collection order, whose profile holds the world point.
    CProfObject* FindByPoint(const AcGePoint2d& point) const;
    // The frame an object already lies on, while it still holds the point and is held here;
    // else the first that holds it. Frames drawn one over another keep their own objects.
    CProfObject* FindByPoint(const AcGePoint2d& point, const CKestObject* current) const;
    CProfObject* FindByUcsPoint(const AcGePoint2d& point) const;
    // The frame holding the point, else the one whose outline lies nearest, closer than
    // `maxDistance`; of equal distances the first.
    CProfObject* FindNearest(const AcGePoint2d& point, double maxDistance) const;
    CProfObject* FindById(const AcDbObjectId& id) const;
    // Case-sensitive; the first of equal names.
    CProfObject* FindByName(const CString& name) const;
    CProfObject* FindByHandle(const AcDbHandle& handle) const;
    // Sorted, each name once; false when none is left.
    bool GetProfileNames(std::vector<CString>& names) const;

    // The double-click edit: the profile properties dialog on a copy of the frame's
    // geometry, which the frame takes on OK. False for an id of no frame, so that the
    // double-click goes on to the next kind; true when cancelled.
    bool EditObject(const AcDbObjectId& id);

    // The frame read again from its entity, then redrawn.
    bool UpdateData(const AcDbObjectId& id) override;
    // Only read again: the undo or redo brought back what the frame had drawn, its cellar
    // among it, which a redraw would not draw again.
    bool TakeBackData(const AcDbObjectId& id) override;
    // The frames an undo brings back are read as the drawing's open reads them, their
    // cellars' marks and graphics filed once for all of them.
    void BeginReadRun() override { GetDriver()->BeginLoads(); }
    void EndReadRun() override { GetDriver()->EndLoads(); }
    // The frames a command's end lays again find what is linked to them, and their cellars'
    // marks, in one filing.
    void BeginUpdates() override;
    void EndUpdates() override;

private:
    struct FiledFrames;

    CProfObjDriver& FrameDriver() { return static_cast<CProfObjDriver&>(*GetDriver()); }
    // The first frame, in collection order, that holds the point and passes `take`: among the
    // frames filed about it while the filing holds every frame, else among all.
    template <class Take>
    CProfObject* FirstHolding(const AcGePoint2d& point, Take take) const;

    std::shared_ptr<const FiledFrames> m_filed;
    std::optional<CFrameLinksRun> m_linksRun;
    // Filed at the run's first update: most commands' ends lay no frame again.
    bool m_marksFiled = false;
};

}  // namespace wl::profile
