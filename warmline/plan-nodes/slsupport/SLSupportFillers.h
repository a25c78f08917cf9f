#pragma once
// What the navigator shows of a sliding support: one tree item caption for every support,
// typed "Опоры", and its read-only rows: marking and block, then position, angle in degrees
// and ground mark.

#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-traces/pattern/KindTreeFiller.h"

namespace wl::plan {

class CSLSupport;

class CSLSupportPropFiller : public IPropFiller {
public:
    explicit CSLSupportPropFiller(const CSLSupport& support) : m_support(support) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    const CSLSupport& m_support;
};

// The caption does not depend on the support, so one filler serves them all.
class CSLSupportTreeItemFiller : public CKindTreeFiller {
public:
    CSLSupportTreeItemFiller() : CKindTreeFiller(L"Опоры", L"Опора") {}
};

}  // namespace wl::plan
