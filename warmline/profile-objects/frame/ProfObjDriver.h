#pragma once
// The driver of the profile frames: the Profile library draws, reads and erases the profile's
// own graphics through the frame's view; this driver adds the conventional-horizon note, and
// erases the objects on a profile with it.
//
// The graphic core keeps the frame's entity open for write until the graphics step returns,
// so what opens that entity again or writes a link on it (the horizon note's "NOTE_LINE")
// runs when the core has closed it, in CompliteUpdate. The kinds on a profile do the same.

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "profile/driver/ProfDriver.h"
#include "warmline/session/ObjectCache.h"

namespace wl {
class CameraInfo;
class CharPointInfo;
class IntersectInfo;
}  // namespace wl

namespace wl::profile {

class CProfObject;

class CProfObjDriver : public CProfDriver {
public:
    // The cache must outlive the driver.
    explicit CProfObjDriver(const CObjectCache& cache);

    bool Draw() override;
    bool Load() override;
    bool Erase() override;

    // Everything on the frame follows its present geometry: the objects of every kind, the
    // dimension chain, the depth notes and the unfolded plan. The objects' own results do not
    // count; false without a session or when the chain, the notes or the plan fail. Nothing
    // under a CLaidAfterStoreScope of the frame.
    static bool RelayProfile(CProfObject& frame);
    // A dimension between each crossing and its neighbours at the stations of the records; one
    // still spanning its pair stays, one that does not is erased.
    static bool UpdateDimensions(CProfObject& frame, const std::vector<IntersectInfo>& intersects,
                                 const std::vector<CharPointInfo>& charPoints,
                                 const std::vector<CameraInfo>& wells);
    // The dimension chain at the stations of the records, and the depth leaders linked to the
    // frame drawn again at their first vertices, from one walk of the drawing.
    static bool UpdateLinks(CProfObject& frame, const std::vector<IntersectInfo>& intersects,
                            const std::vector<CharPointInfo>& charPoints,
                            const std::vector<CameraInfo>& wells);

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;
    bool CompliteUpdate() override;

private:
    // Null while the library works on the frame's view.
    CProfObject* Frame() const;
    bool DrawHorizonNote(CProfObject& frame);
};

// While one lives, a store of its frame lays again less of what is on it, as the kind of
// scope says below; scopes nest, one for each frame.
template <class Kind>
class CFrameStoreScope {
public:
    explicit CFrameStoreScope(const CProfObject& frame) : m_frame(&frame), m_outer(s_innermost) {
        s_innermost = this;
    }
    ~CFrameStoreScope() { s_innermost = m_outer; }
    CFrameStoreScope(const CFrameStoreScope&) = delete;
    CFrameStoreScope& operator=(const CFrameStoreScope&) = delete;

    static bool Holds(const CProfObject& frame) {
        for (const CFrameStoreScope* scope = s_innermost; scope != nullptr; scope = scope->m_outer)
            if (scope->m_frame == &frame) return true;
        return false;
    }

private:
    inline static const CFrameStoreScope* s_innermost = nullptr;
    const CProfObject* m_frame;
    const CFrameStoreScope* m_outer;
};

// A store of the frame takes what a plot has just laid on it at its present geometry as laid:
// the traces, and the kinds whose placing reads only their record, the frame, the options and
// the pipes (crossings, characteristic points, fixed supports, pump stations, sliding supports,
// whose notices are told again, the wells but for their floors) are not laid again. The plot
// holds one over the store that closes it; every other store lays everything again.
using CJustLaidScope = CFrameStoreScope<struct JustLaid>;
// A store of the frame lays nothing on it, nor its chain, depth notes or unfolded plan: the
// holder lays all of it from a model right after, at the frame's new geometry. Laid at their
// old stations first, the objects would only be laid again, and one past the end of a
// shortened frame would tell of ground that is not there.
using CLaidAfterStoreScope = CFrameStoreScope<struct LaidAfterStore>;

// While one lasts, the entities linked to the frames (their dimensions and depth leaders) are
// filed by one walk of the drawing, for a run of frames laid again one after the other: each
// frame's first look-up takes its own from there, for a frame lays again only what is its own;
// a frame looked up again walks the drawing.
class CFrameLinksRun {
public:
    CFrameLinksRun();
    // A run over the making of a frame: no entity of the drawing is linked to a frame not made
    // yet, so its links are the dimensions linked to it while the run lasts, and a look-up of
    // them walks nothing.
    explicit CFrameLinksRun(const CProfObject& made);
    ~CFrameLinksRun();
    CFrameLinksRun(const CFrameLinksRun&) = delete;
    CFrameLinksRun& operator=(const CFrameLinksRun&) = delete;

    // The entities linked to the frame, in drawing order: those of a frame the run makes, or
    // those filed at the first look-up of the run; false when the run is over or the frame
    // was looked up already.
    static bool Take(const CProfObject& frame, AcDbObjectIdArray& linked);
    // A dimension just linked to the frame, for the runs that make it.
    static void Linked(const CProfObject& frame, const AcDbObjectId& dimension);

private:
    std::optional<std::map<AcDbHandle, AcDbObjectIdArray>> m_filed;
    std::set<AcDbHandle> m_taken;
    const CProfObject* m_made = nullptr;
    AcDbObjectIdArray m_madeLinks;
    CFrameLinksRun* m_outer;
};

// Erases the objects of every kind that lie on the frame, through their collections, its
// unfolded plan and its dimensions, and takes the frame's mark off the drawing's plan
// segments; false when a segment cannot be stored again.
bool EraseObjectsOnProfile(CKestObject* frame);
// The dimensions linked to the frame, drawn in this session or found in a drawing reopened.
AcDbObjectIdArray ProfileDimensions(const CProfObject& frame);

}  // namespace wl::profile
