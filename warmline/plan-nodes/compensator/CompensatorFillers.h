#pragma once
// What the navigator shows of a compensator: its tree item, typed "Компенсаторы" and captioned
// with the marking, and its rows (texts, type, place, sizes of its type).

#include "warmline/navigator/ObjPropBinder.h"

namespace wl::plan {

class CCompensator;

class CPCompensatorPropFiller : public IPropFiller {
public:
    explicit CPCompensatorPropFiller(const CCompensator& compensator)
        : m_compensator(compensator) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    const CCompensator& m_compensator;
};

class CPCompensatorTreeItemFiller : public ITreeFiller {
public:
    explicit CPCompensatorTreeItemFiller(const CCompensator& compensator)
        : m_compensator(compensator) {}
    const CString& GetTypeName() override;
    const CString& GetItemName() override;

private:
    const CCompensator& m_compensator;
    CString m_caption;
};

}  // namespace wl::plan
