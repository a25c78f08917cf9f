#pragma once
// What the navigator shows of a cross-section's nets and devices: a tree item of its kind
// and caption, and read-only property rows. Each filler points back at its owner; the
// property filler keeps the entity that shows it.

#include "warmline/navigator/ObjPropBinder.h"

namespace wl {

class TraceCutNetProp;
class TraceCutDevice;

template <class Owner>
class CTraceCutTreeFiller : public ITreeFiller {
public:
    explicit CTraceCutTreeFiller(Owner* owner) : m_owner(owner) {}
    const CString& GetTypeName() override;
    // A net's caption is shared by all nets and is overwritten by the next call.
    const CString& GetItemName() override;

private:
    Owner* m_owner;
};

template <class Owner>
class CTraceCutPropFiller : public IPropFiller {
public:
    explicit CTraceCutPropFiller(Owner* owner) : m_owner(owner) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override { return m_id; }
    const AcDbObjectId& GetId() const { return m_id; }
    void SetObjectId(const AcDbObjectId& id) { m_id = id; }

private:
    AcDbObjectId m_id;
    Owner* m_owner;
};

using CTraceCutNetTreeItemFiller = CTraceCutTreeFiller<TraceCutNetProp>;
using CTraceCutNetPropFiller = CTraceCutPropFiller<TraceCutNetProp>;
using CTraceCutDeviceTreeItemFiller = CTraceCutTreeFiller<TraceCutDevice>;
using CTraceCutDevicePropFiller = CTraceCutPropFiller<TraceCutDevice>;

// Each owner fills its own rows, in TraceCutFillers.cpp.
template <>
const CString& CTraceCutNetTreeItemFiller::GetTypeName();
template <>
const CString& CTraceCutNetTreeItemFiller::GetItemName();
template <>
void CTraceCutNetPropFiller::FillProperties(CMFCPropertyGridCtrl* grid);
template <>
const CString& CTraceCutDeviceTreeItemFiller::GetTypeName();
template <>
const CString& CTraceCutDeviceTreeItemFiller::GetItemName();
template <>
void CTraceCutDevicePropFiller::FillProperties(CMFCPropertyGridCtrl* grid);

}  // namespace wl
