#pragma once
// What the navigator shows of a consumer connection: its tree item, typed "Потребители" and
// captioned with the consumer's general-plan position; its property rows are not filled yet.

#include "warmline/navigator/ObjPropBinder.h"

namespace wl::plan {

class CPlnConsumerPoint;

class CPlnConsumerPropFiller : public IPropFiller {
public:
    explicit CPlnConsumerPropFiller(const CPlnConsumerPoint& point) : m_point(point) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    const CPlnConsumerPoint& m_point;
};

class CPlnConsumerTreeItemFiller : public ITreeFiller {
public:
    explicit CPlnConsumerTreeItemFiller(const CPlnConsumerPoint& point) : m_point(point) {}
    const CString& GetTypeName() override;
    const CString& GetItemName() override;

private:
    const CPlnConsumerPoint& m_point;
    CString m_caption;
};

}  // namespace wl::plan
