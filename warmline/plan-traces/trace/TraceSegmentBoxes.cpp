/*
 * Keeps an R-tree of segment boxes and, beside it, a map from each segment to the box it was filed
 * under. The tree can remove only a value equal to the stored one, so the map's box and the tree
 * must change together. CatchUp adds, Follow refiles, Remove drops, and Meeting only reads what
 * those have filed.
 */
#include "warmline/plan-traces/trace/TraceSegmentBoxes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>

#include "plinth/geometry2d/PlanRTree.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"

namespace wl::plan {

namespace {

namespace bgi = ::geometry::rtree::bgi;
using ::geometry::rtree::Box;
using ::geometry::rtree::Corner;
using Filed = std::pair<Box, CTraceSegmentObject*>;

// For ends (0,0) and (10,0) with margin 0.5 the box runs from just below (-0.5,-0.5) to just above
// (10.5,0.5). A coordinate or margin that is not finite gives no box.
std::optional<Box> WidenedBox(const AcGePoint2d& a, const AcGePoint2d& b, double margin) {
    for (const double coordinate : {a.x, a.y, b.x, b.y, margin})
        if (!std::isfinite(coordinate)) return std::nullopt;
    const double wide =
        margin +
        CrossingSlack(std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)}));
    return Box(Corner(std::min(a.x, b.x) - wide, std::min(a.y, b.y) - wide),
               Corner(std::max(a.x, b.x) + wide, std::max(a.y, b.y) + wide));
}

std::optional<Box> BoxOf(const CTraceSegmentObject& segment) {
    AcGePoint2d start, end;
    segment.GetEnds(start, end);
    return WidenedBox(start, end, segment.GetSegment().GetPointReach());
}

}  // namespace

// Each entry shares ownership, so a filed segment's address, which is the map's key, cannot be
// reused by another one.
struct CTraceSegmentBoxes::Index {
    struct Entry {
        Pointer held;
        // None for a segment that is not filed.
        std::optional<Box> box;
    };
    using Tree = bgi::rtree<Filed, bgi::rstar<16>>;

    void Unfile(const Entry& entry) {
        if (entry.box) tree.remove(Filed(*entry.box, entry.held.get()));
    }

    Tree tree;
    std::unordered_map<const CTraceSegmentObject*, Entry> entries;
};

CTraceSegmentBoxes::CTraceSegmentBoxes() : m_index(std::make_unique<Index>()) {}
CTraceSegmentBoxes::~CTraceSegmentBoxes() = default;

void CTraceSegmentBoxes::CatchUp(const std::vector<Pointer>& objects) {
    // Walks back from the end to the last segment already held: with A and B held in A, B, C, D it
    // stops at C. A new segment placed ahead of a held one would be missed.
    auto first = objects.end();
    while (first != objects.begin() && !m_index->entries.contains(std::prev(first)->get())) --first;
    std::vector<Filed> filed;
    for (auto it = first; it != objects.end(); ++it) {
        Index::Entry& entry = m_index->entries[it->get()];
        entry = {*it, BoxOf(**it)};
        if (entry.box) filed.emplace_back(*entry.box, it->get());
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
    // Taken out by the old box, before that box is overwritten.
    m_index->Unfile(entry);
    entry.box = BoxOf(segment);
    if (entry.box) m_index->tree.insert(Filed(*entry.box, entry.held.get()));
}

void CTraceSegmentBoxes::Remove(const CTraceSegmentObject& segment) {
    const auto found = m_index->entries.find(&segment);
    if (found == m_index->entries.end()) return;
    m_index->Unfile(found->second);
    m_index->entries.erase(found);
}

void CTraceSegmentBoxes::Forget() {
    if (!m_index->entries.empty()) m_index = std::make_unique<Index>();
}

std::vector<CTraceSegmentObject*> CTraceSegmentBoxes::Meeting(const AcGePoint2d& a,
                                                              const AcGePoint2d& b,
                                                              double margin) const {
    std::vector<CTraceSegmentObject*> segments;
    const std::optional<Box> box = WidenedBox(a, b, margin);
    if (!box) return segments;
    std::vector<Filed> found;
    m_index->tree.query(bgi::intersects(*box), std::back_inserter(found));
    segments.reserve(found.size());
    // The raw pointers stay valid while the index holds the segments; Remove or Forget may end
    // that.
    for (const Filed& filed : found) segments.push_back(filed.second);
    return segments;
}

}  // namespace wl::plan
