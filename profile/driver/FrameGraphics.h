#pragma once
// The profile graphics of a drawing's object cache, read once for a run of frames loaded
// together: each frame then takes its candidates from here instead of reading every graphic
// of the drawing. Graphics tied to a frame by its handle in their profile mark are filed by
// that handle; ordinates, found by where they lie, by their vertices' places. Either gives a
// superset of what the frame's own tests keep, in the cache's order, so a frame loads as it
// would from the whole list.

#include <map>
#include <memory>
#include <optional>

#include "platform/db/ids/Handle.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Point2d.h"
#include "profile/info/ProfInfo.h"

class CFrameGraphics {
public:
    using ObjectCache = std::map<int, AcDbObjectIdArray>;

    explicit CFrameGraphics(const ObjectCache& cache);
    ~CFrameGraphics();
    CFrameGraphics(const CFrameGraphics&) = delete;
    CFrameGraphics& operator=(const CFrameGraphics&) = delete;

    // Appends the cache's graphics of `code` whose profile mark names `frame`.
    void AppendOfFrame(int code, const AcDbHandle& frame, AcDbObjectIdArray& ids);
    // Appends the cache's polylines of `code` with a vertex in the box.
    void AppendNear(int code, const CProfInfo::Box& box, AcDbObjectIdArray& ids);

private:
    class Places;
    using ByFrame = std::map<AcDbHandle, AcDbObjectIdArray>;

    const AcDbObjectIdArray& CacheOf(int code) const;

    const ObjectCache& m_cache;
    // Read at the first question about a code.
    std::map<int, ByFrame> m_byFrame;
    std::map<int, std::unique_ptr<Places>> m_places;
};
