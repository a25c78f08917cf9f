#pragma once
// The sliding supports of one drawing: their numbering by marking, their creation, the
// lookups of the arrangement and the model builder along a line, and the move of the
// supports of a trace segment whose line changed.

#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/ge/Array.h"
#include "warmline/plan-nodes/slsupport/SLSupport.h"
#include "warmline/plan-nodes/slsupport/SLSupportPlaces.h"
#include "warmline/plan-traces/pattern/PointCollection.h"

namespace wl::plan {

class CSLSupportCollection : public CPointCollection<CSLSupport> {
public:
    // The cache must outlive the collection.
    explicit CSLSupportCollection(const IObjectCache& cache);

    // The greatest number of a marking (its first digits); 0 without supports. Kept as the
    // supports change, so that laying out thousands of them does not scan them all each time.
    int GetMaxNumber() const;
    // Names the record with the option "note-prefix" and the greatest number plus one, then
    // creates the support; "\nНе удалось создать опору!" on the command line when it fails.
    bool CreateSupport(SLSupportInfo& info);

    // Appends the supports on the line, in collection order; true when the vector is not
    // empty afterwards.
    bool FindOnPolyline(const AcGePoint2dArray& points, std::vector<Pointer>& found) const;
    bool GetRecordsOnPath(const AcGePoint2dArray& path, std::vector<SLSupportInfo>& records) const;
    // A support facing along the old line's first span faces along the new one; any other
    // is turned to face against it.
    // With `moved`, one of a batch of lines (MoveOnLine's).
    bool MoveOntoPolyline(const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine,
                          std::unordered_set<const CSLSupport*>* moved = nullptr);
    // The support's block chosen in its properties dialog, turned along the trace; false
    // for an entity that is no support, so that the shell's double-click asks the next kind;
    // true on Cancel.
    bool EditSupport(const AcDbObjectId& id);
    bool EditObject(const AcDbObjectId& id) { return EditSupport(id); }
    // The record's block chosen; true on OK.
    bool EditInfo(SLSupportInfo& info);

    // The record given and stored; the greatest number follows a renaming.
    bool UpdateInfo(CSLSupport& support, const SLSupportInfo& info);

    // Asked on every change of an entity, thousands of times while supports are laid: the
    // supports are found by their entity through an index.
    bool HasData(const AcDbObjectId& id) override;
    bool EraseData(const AcDbObjectId& id) override;
    bool UpdateData(const AcDbObjectId& id) override;
    bool TakeBackData(const AcDbObjectId& id) override;

    bool CreateObject(const Pointer& object) override;
    bool UpdateObject(CSLSupport* object) override;
    bool EraseObject(CSLSupport* object) override;
    bool Load() override;
    bool AddData(const AcDbObjectId& id) override;

private:
    // After a store the support may have been renamed: the kept greatest number rises to
    // its number, or is forgotten when the support may have held it before.
    void Follow(const CSLSupport& support);
    // The support leaves: the kept greatest number goes with it if it may have been its.
    void ForgetGreatestHeldBy(const CSLSupport& support);

    // The lookups along a line read the supports' places from an index kept as they move.
    void FollowCurrentPlace();

    mutable std::optional<int> m_greatest;
    mutable CSLSupportPlaces m_places;
};

}  // namespace wl::plan
