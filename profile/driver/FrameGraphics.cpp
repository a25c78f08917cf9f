#include "profile/driver/FrameGraphics.h"

#include <algorithm>
#include <utility>
#include <vector>

// The geometry library still reaches the older spelling of one of its own headers.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/driver/GraphicKeys.h"

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using Corner = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Corner>;

// Wider than the reach of the outline's own box test, so that no vertex it takes is missed.
constexpr double kOutlineMargin = 1e-4;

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
        m_tree = Tree(vertices.begin(), vertices.end());
    }

    void AppendNear(const AcGePoint2dArray& outline, AcDbObjectIdArray& ids) const {
        if (outline.isEmpty()) return;
        Box box(Corner(outline[0].x, outline[0].y), Corner(outline[0].x, outline[0].y));
        for (const AcGePoint2d& corner : outline) bg::expand(box, Corner(corner.x, corner.y));
        box.min_corner().set<0>(box.min_corner().get<0>() - kOutlineMargin);
        box.min_corner().set<1>(box.min_corner().get<1>() - kOutlineMargin);
        box.max_corner().set<0>(box.max_corner().get<0>() + kOutlineMargin);
        box.max_corner().set<1>(box.max_corner().get<1>() + kOutlineMargin);
        std::vector<int> found;
        for (auto at = m_tree.qbegin(bgi::intersects(box)); at != m_tree.qend(); ++at)
            found.push_back(at->second);
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (const int at : found) ids.append(m_ids[at]);
    }

private:
    using Tree = bgi::rtree<std::pair<Corner, int>, bgi::quadratic<16>>;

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

void CFrameGraphics::AppendNear(int code, const AcGePoint2dArray& outline, AcDbObjectIdArray& ids) {
    std::unique_ptr<Places>& places = m_places[code];
    if (!places) places = std::make_unique<Places>(CacheOf(code));
    places->AppendNear(outline, ids);
}
