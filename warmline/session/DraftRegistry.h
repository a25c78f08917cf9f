#pragma once
// What the folders above the session give every drawing session: each kind's collection in
// its slot of DraftCollections.h, the navigator's tree of the drawing, the trace graph's build,
// the ground marks along the traces and the self-checks of the traces. The session builds
// the slots in the list's order, whoever registered them first; it includes none of them.

#include <array>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "warmline/session/DraftCollections.h"
#include "warmline/session/DraftPart.h"
#include "warmline/session/ObjectCache.h"

namespace dtm {
class CGroundMark;
}

namespace wl {

class CTraceGraph;
class CWLDraft;

// The slots built so far, in the list's order.
using DraftParts = std::array<CDraftPart, kDraftSlots>;

template <DraftSlot Slot>
using DraftSlotType = typename DraftSlotClass<Slot>::type;

// A built slot as its class, for a maker that needs a collection made before its own.
template <DraftSlot Slot>
DraftSlotType<Slot>& PartOf(const DraftParts& parts) {
    return parts[static_cast<std::size_t>(Slot)].template As<DraftSlotType<Slot>>();
}

class CDraftRegistry {
public:
    using Maker = CDraftPart (*)(const CObjectCache& cache, const DraftParts& built);
    using TreeMaker = CDraftPart (*)(CWLDraft& draft);
    using GraphBuilder = void (*)(CWLDraft& draft, CTraceGraph& graph);
    // The mark at a point of the segment between start and end.
    using MarkOnSegment = bool (*)(CWLDraft& draft, const AcGePoint2d& point, double& mark,
                                   const AcGePoint2d& start, const AcGePoint2d& end, bool design);
    using MarksOnLine = void (*)(CWLDraft& draft, const AcGePoint2dArray& path,
                                 std::vector<const dtm::CGroundMark*>& marks, bool design);
    using Check = void (*)(CWLDraft& draft);

    // The slot's collection made over the drawing's object cache.
    template <DraftSlot Slot>
    void Register() {
        Set(Slot, [](const CObjectCache& cache, const DraftParts&) {
            return CDraftPart::Of(std::make_unique<DraftSlotType<Slot>>(cache));
        });
    }
    // The slot's collection made by `Make` from the cache and the slots built before it.
    template <DraftSlot Slot, auto Make>
    void Register() {
        static_assert(std::is_same_v<decltype(Make(std::declval<const CObjectCache&>(),
                                                   std::declval<const DraftParts&>())),
                                     std::unique_ptr<DraftSlotType<Slot>>>);
        Set(Slot, [](const CObjectCache& cache, const DraftParts& built) {
            return CDraftPart::Of(Make(cache, built));
        });
    }
    void SetTreeMaker(TreeMaker make) { m_tree = make; }
    void SetGraphBuilder(GraphBuilder build) { m_graph = build; }
    void SetGroundMarks(MarkOnSegment markAt, MarksOnLine marksOnLine) {
        m_markAt = markAt;
        m_marksOnLine = marksOnLine;
    }
    void AddCheck(Check check) { m_checks.push_back(check); }

    // The slot's part; an empty one for a slot no folder registered.
    CDraftPart Make(DraftSlot slot, const CObjectCache& cache, const DraftParts& built) const;
    CDraftPart MakeTree(CWLDraft& draft) const;
    void BuildGraph(CWLDraft& draft, CTraceGraph& graph) const;
    bool MarkAt(CWLDraft& draft, const AcGePoint2d& point, double& mark, const AcGePoint2d& start,
                const AcGePoint2d& end, bool design) const;
    void MarksAlong(CWLDraft& draft, const AcGePoint2dArray& path,
                    std::vector<const dtm::CGroundMark*>& marks, bool design) const;
    void CheckTraces(CWLDraft& draft) const;

private:
    void Set(DraftSlot slot, Maker make) { m_makers[static_cast<std::size_t>(slot)] = make; }

    std::array<Maker, kDraftSlots> m_makers{};
    TreeMaker m_tree = nullptr;
    GraphBuilder m_graph = nullptr;
    MarkOnSegment m_markAt = nullptr;
    MarksOnLine m_marksOnLine = nullptr;
    std::vector<Check> m_checks;
};

// The registry every kind's folder has filled; defined above all of them
// (warmline/draft-kinds/), so that every program that makes a session has every kind without
// a call of its own.
const CDraftRegistry& DraftRegistry();

}  // namespace wl
