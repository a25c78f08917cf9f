/*
 * Sorts a drawing's cached graphics so that a frame can be given its likely own without opening
 * every entity again. One index files ids by the owner handle in their mark, the other keeps
 * polyline vertices in a spatial tree. Each is built per graphic code at the first question and
 * kept, so later changes to the cache or drawing are not seen. The cache is held by reference and
 * must outlive this object.
 */
#include "profile/driver/FrameGraphics.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/geometry2d/PlanRTree.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/driver/GraphicKeys.h"

namespace {

namespace bgi = geometry::rtree::bgi;
using geometry::rtree::Box;
using geometry::rtree::Corner;

}  // namespace

// The vertices of the code's polylines, each with its polyline's place in the cache.
class CFrameGraphics::Places {
public:
    explicit Places(const AcDbObjectIdArray& ids) : m_ids(ids) {
        std::vector<std::pair<Corner, int>> vertices;
        for (int at = 0; at < ids.length(); ++at) {
            // What a frame could never take is not filed.
            AcDbObjectPointer<AcDbPolyline> line(ids[at], AcDb::kForRead);
            if (line.openStatus() != Acad::eOk || line->numVerts() < 2) continue;
            for (unsigned int vertex = 0; vertex < line->numVerts(); ++vertex) {
                AcGePoint2d point;
                if (line->getPointAt(vertex, point) == Acad::eOk)
                    vertices.emplace_back(Corner(point.x, point.y), at);
            }
        }
        // Building the tree from the whole list at once lets it pack the points, instead of
        // inserting them one by one.
        m_tree = Tree(vertices.begin(), vertices.end());
    }

    void AppendNear(const CProfInfo::Box& near, AcDbObjectIdArray& ids) const {
        const Box box(Corner(near.low.x, near.low.y), Corner(near.high.x, near.high.y));
        std::vector<int> found;
        for (auto at = m_tree.qbegin(bgi::intersects(box)); at != m_tree.qend(); ++at)
            found.push_back(at->second);
        // A polyline turns up once for each of its vertices in the box, and in tree order. Sorting
        // and dropping repeats restores cache order: places 4, 1, 4 become 1, 4.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (const int at : found) ids.append(m_ids[at]);
    }

private:
    using Tree = bgi::rtree<std::pair<Corner, int>, bgi::quadratic<16>>;

    // A reference into the cache, or to the static empty list of CacheOf, so neither may be a
    // temporary.
    const AcDbObjectIdArray& m_ids;
    Tree m_tree;
};

CFrameGraphics::CFrameGraphics(const ObjectCache& cache) : m_cache(cache) {}

CFrameGraphics::~CFrameGraphics() = default;

const AcDbObjectIdArray& CFrameGraphics::CacheOf(int code) const {
    static const AcDbObjectIdArray kNone;
    const auto found = m_cache.find(code);
    return found == m_cache.end() ? kNone : found->second;
}

void CFrameGraphics::AppendOfFrame(int code, const AcDbHandle& frame, AcDbObjectIdArray& ids) {
    // The entry is made even when the code has no graphics, so an empty answer is also read only
    // once.
    auto [filed, fresh] = m_byFrame.try_emplace(code);
    if (fresh) {
        for (const AcDbObjectId& id : CacheOf(code)) {
            AcDbHandle owner;
            if (utlXData::checkEntityEx(id, profile_keys::kProfile, owner))
                filed->second[owner].append(id);
        }
    }
    const auto own = filed->second.find(frame);
    if (own != filed->second.end()) ids.append(own->second);
}

void CFrameGraphics::AppendNear(int code, const CProfInfo::Box& box, AcDbObjectIdArray& ids) {
    std::unique_ptr<Places>& places = m_places[code];
    if (!places) places = std::make_unique<Places>(CacheOf(code));
    places->AppendNear(box, ids);
}
