#pragma once
// Watches the section marks of the trace segments, so that the user may turn a mark over or
// renumber the segment by editing its mark.

#include "warmline/session/ReactorBase.h"

namespace wl::plan {

class CTraceCollection;

class CTraceSectionReactor : public CKestBaseReactorWL {
public:
    // The collection must outlive the reactor.
    explicit CTraceSectionReactor(CTraceCollection& traces) : m_traces(traces) {}

    void GetObjectIds(AcDbObjectIdArray& ids) override;
    // The segment's own store rewrites its mark: that one notification is not the user's.
    bool HasData(const AcDbObjectId& id) override;
    // The mark snaps to the segment's section direction or the opposite one, and the segment
    // takes its direction and number from it.
    bool UpdateData(const AcDbObjectId& id) override;
    bool AddData(const AcDbObjectId&) override { return true; }
    bool EraseData(const AcDbObjectId&) override { return true; }
    bool GetObjectHint(const AcDbObjectId& id, CString& hint) override;
    CString GetClassName() const override { return CString(L"CTraceSectionReactor"); }
    IReactorCollection* GetReactorCollection() override { return this; }

private:
    CTraceCollection& m_traces;
    bool m_skip = false;
};

}  // namespace wl::plan
