#include "warmline/plan-traces/trace/TraceSegmentBoxes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>

// The geometry library still reaches the older spelling of one of its own headers.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "warmline/plan-traces/trace/TraceSegmentObject.h"

namespace wl::plan {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using Corner = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Corner>;
using Filed = std::pair<Box, std::size_t>;

std::optional<Box> WidenedBox(const AcGePoint2d& start, const AcGePoint2d& end) {
    for (const double coordinate : {start.x, start.y, end.x, end.y})
        if (!std::isfinite(coordinate)) return std::nullopt;
    const double slack = CrossingSlack(
        std::max({std::fabs(start.x), std::fabs(start.y), std::fabs(end.x), std::fabs(end.y)}));
    return Box(Corner(std::min(start.x, end.x) - slack, std::min(start.y, end.y) - slack),
               Corner(std::max(start.x, end.x) + slack, std::max(start.y, end.y) + slack));
}

}  // namespace

struct CTraceSegmentBoxes::Index {
    struct Entry {
        std::size_t position;
        // None for a segment that is not filed.
        std::optional<Box> box;
    };

    using Tree = bgi::rtree<Filed, bgi::rstar<16>>;

    static std::optional<Box> BoxOf(const CTraceSegmentObject& segment) {
        AcGePoint2d start, end;
        segment.GetEnds(start, end);
        return WidenedBox(start, end);
    }

    void File(const CTraceSegmentObject& segment, Entry& entry) {
        entry.box = BoxOf(segment);
        if (entry.box) tree.insert(Filed(*entry.box, entry.position));
    }

    Tree tree;
    std::unordered_map<const CTraceSegmentObject*, Entry> entries;
};

CTraceSegmentBoxes::CTraceSegmentBoxes() : m_index(std::make_unique<Index>()) {}
CTraceSegmentBoxes::~CTraceSegmentBoxes() = default;

void CTraceSegmentBoxes::CatchUp(const std::vector<std::shared_ptr<CTraceSegmentObject>>& objects) {
    std::vector<Filed> filed;
    for (; m_taken < objects.size(); ++m_taken) {
        Index::Entry& entry = m_index->entries[objects[m_taken].get()];
        entry = {m_taken, Index::BoxOf(*objects[m_taken])};
        if (entry.box) filed.emplace_back(*entry.box, m_taken);
    }
    // Many taken in at once are packed, which is quicker and makes the better tree.
    if (m_index->tree.empty())
        m_index->tree = Index::Tree(filed);
    else
        m_index->tree.insert(filed.begin(), filed.end());
}

void CTraceSegmentBoxes::Follow(const CTraceSegmentObject& segment) {
    const auto found = m_index->entries.find(&segment);
    if (found == m_index->entries.end()) return;
    Index::Entry& entry = found->second;
    if (entry.box) m_index->tree.remove(Filed(*entry.box, entry.position));
    m_index->File(segment, entry);
}

void CTraceSegmentBoxes::Forget() {
    if (m_taken == 0) return;
    m_index = std::make_unique<Index>();
    m_taken = 0;
}

std::vector<std::size_t> CTraceSegmentBoxes::Meeting(const AcGePoint2d& start,
                                                     const AcGePoint2d& end) const {
    std::vector<std::size_t> positions;
    const std::optional<Box> box = WidenedBox(start, end);
    if (!box) return positions;
    std::vector<Filed> found;
    m_index->tree.query(bgi::intersects(*box), std::back_inserter(found));
    positions.reserve(found.size());
    for (const Filed& filed : found) positions.push_back(filed.second);
    std::sort(positions.begin(), positions.end());
    return positions;
}

}  // namespace wl::plan
