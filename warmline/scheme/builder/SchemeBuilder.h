#pragma once
// The network diagram of a plan model: one net per trace fragment with a pipe line for each
// network of its cross-section, the network's objects on them, the fragments laid out edge by
// edge from the insertion point, and the drawing's objects made from the records.

#include <cstddef>
#include <map>
#include <vector>

#include "bom/shared/ParamMap.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Vector2d.h"
#include "warmline/scheme/builder/FragmentLengths.h"
#include "warmline/scheme/builder/SchemeRecords.h"

namespace wl {
class CHeatMainSegment;
class CPlanModel;
class CompensatorInfo;
}  // namespace wl

namespace wl::scheme {

// An object's position in the builder's records and the stretch it takes along its fragment.
struct SchEdgeObject {
    kest::geometry::CPoint2d* pos = nullptr;
    double length = 0.0;
};

// By plan distance from the fragment's start; an object on the end vertex the largest key.
// Objects at one distance all stay, in the order they were entered.
using EdgeObjects = std::multimap<double, SchEdgeObject>;

class CSchemeBuilder {
public:
    // Neither is owned; both outlive the builder.
    CSchemeBuilder(const CPlanModel* model, const kest::geometry::CPoint2d* insertionPoint);
    CSchemeBuilder(const CSchemeBuilder&) = delete;
    CSchemeBuilder& operator=(const CSchemeBuilder&) = delete;

    // Collect, lay out, join, create, then the drawing's angle marks and notes anew.
    bool Build();

    bool CollectData();
    bool ComputeFragmentLengths();
    bool Layout();
    bool JoinPipeLines();
    bool CreateObjects();

    // The pipe line's note from the option's pattern over "mark" and "pipe_id".
    static bool FormatNetNote(const ParamMap& parameters, const CString& marking, CString& note);
    // A loop turned up or down shows as two drops half its width before and after it.
    bool AddVerticalCompensator(const CompensatorInfo& compensator, std::size_t edge,
                                const kest::geometry::CVector2d& direction);
    void AddBellowsCompensator(const CompensatorInfo& compensator, std::size_t edge);
    static void ReportSegmentError(const CString& text, const CHeatMainSegment& segment);

    void CollectEdgeObjects(std::size_t edge, EdgeObjects& objects);
    bool PlaceFragment(const kest::geometry::CPoint2d& pen, std::size_t entryVertex,
                       const EdgeObjects& objects, std::size_t edge);
    bool FindPenAtVertex(const std::vector<std::size_t>& placed, std::size_t vertex,
                         kest::geometry::CPoint2d& pen) const;
    // Of the fragments' axes only.
    void GetComponentExtents(const std::vector<std::size_t>& edges, kest::geometry::CPoint2d& lower,
                             kest::geometry::CPoint2d& upper) const;
    void MoveComponent(const std::vector<std::size_t>& edges,
                       const kest::geometry::CVector2d& shift);

    const SchemeRecords& Records() const { return m_records; }
    SchemeRecords& Records() { return m_records; }
    const EdgeLengths& FragmentLengths() const { return m_fragmentLengths; }
    std::size_t MaxNetCount() const { return m_maxNetCount; }

private:
    bool CollectNets();
    bool CollectObjects();
    const SchNetData* NetOf(std::size_t edge) const;

    const CPlanModel* m_model;
    const kest::geometry::CPoint2d* m_insertionPoint;
    SchemeRecords m_records;
    EdgeLengths m_fragmentLengths;
    std::size_t m_maxNetCount = 1;
};

}  // namespace wl::scheme
