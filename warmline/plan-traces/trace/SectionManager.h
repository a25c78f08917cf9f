#pragma once
// The section mark of a trace segment: a section mark entity at the middle of the segment
// that shows its section number and turns with its section direction. A segment has one only
// while it is longer than the minimum length and asked to show it.

#include <vector>

#include "core/labels/TextManager.h"
#include "platform/db/ids/ObjectId.h"

namespace wl::plan {

class CTraceSegmentObject;

class CSectionManager : public CTextManager {
public:
    // Otherwise a mark linked to the line is erased with its link.
    bool StoreObject(CKestObject* object, AcDbEntity* entity, CoreMap& map) override;
    CString GetLableKey() override { return L"WL_TRACE_SEC"; }
    CString GetLableClass() override { return L"KESTSECTION"; }
    int GetLableType() override { return 3; }
    bool IsNeedErased() const override { return m_erasing; }

    // The mark's content is the segment's: nothing is read back.
    bool LoadText(CKestObject*, CoreMap&, AcDbText*, LabelInfo&) override { return true; }
    // Null without a current session.
    AcDbText* CreateText(CKestObject* object, CoreMap& map) override;
    // Base point, number and rotation; size and options stay.
    bool UpdateText(CKestObject* object, CoreMap& map, LabelInfo& newInfo, LabelInfo& oldInfo,
                    AcDbText* text) override;

    // The marks that are not erased and whose link names the segment's line.
    void GetMarkIds(const CKestObject& segment, AcDbObjectIdArray& ids) const;
    // The lines whose links name the mark, when it is not erased.
    bool GetMarkOwners(const AcDbObjectId& markId, std::vector<AcDbObjectId>& owners) const;

    // Where the mark of a segment stands and which way it turns.
    static AcGePoint2d MarkBase(const CTraceSegmentObject& segment);
    static double MarkRotation(const CTraceSegmentObject& segment);

private:
    bool m_erasing = false;
};

}  // namespace wl::plan
