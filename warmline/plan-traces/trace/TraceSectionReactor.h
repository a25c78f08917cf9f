#pragma once
// PLACEHOLDER: the stand-in until the trace family lands.

#include "warmline/session/ReactorBase.h"

namespace wl::plan {

// Watches the section-number labels of the trace segments.
class CTraceSectionReactor : public CKestBaseReactorWL {
public:
    void GetObjectIds(AcDbObjectIdArray& ids) override;
    bool HasData(const AcDbObjectId& id) override;
    bool UpdateData(const AcDbObjectId& id) override;
    bool AddData(const AcDbObjectId& id) override;
    bool EraseData(const AcDbObjectId& id) override;
    bool GetObjectHint(const AcDbObjectId& id, CString& hint) override;
    CString GetClassName() const override;
    IReactorCollection* GetReactorCollection() override { return this; }
};

}  // namespace wl::plan
