#pragma once
// What the navigator shows of a cross-section's nets and devices: a tree item of its kind
// and caption, and read-only property rows. Each filler points back at its owner.

#include "warmline/navigator/ObjPropBinder.h"

namespace wl {

class TraceCutNetProp;
class TraceCutDevice;

class CTraceCutNetTreeItemFiller : public ITreeFiller {
public:
    explicit CTraceCutNetTreeItemFiller(TraceCutNetProp* net) : m_net(net) {}
    const CString& GetTypeName() override;
    // The text is shared by all nets and is overwritten by the next call.
    const CString& GetItemName() override;

private:
    TraceCutNetProp* m_net;
};

class CTraceCutNetPropFiller : public IPropFiller {
public:
    explicit CTraceCutNetPropFiller(TraceCutNetProp* net) : m_net(net) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override { return m_id; }
    const AcDbObjectId& GetId() const { return m_id; }
    void SetObjectId(const AcDbObjectId& id) { m_id = id; }

private:
    AcDbObjectId m_id;
    TraceCutNetProp* m_net;
};

class CTraceCutDeviceTreeItemFiller : public ITreeFiller {
public:
    explicit CTraceCutDeviceTreeItemFiller(TraceCutDevice* device) : m_device(device) {}
    const CString& GetTypeName() override;
    const CString& GetItemName() override;

private:
    TraceCutDevice* m_device;
};

class CTraceCutDevicePropFiller : public IPropFiller {
public:
    explicit CTraceCutDevicePropFiller(TraceCutDevice* device) : m_device(device) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override { return m_id; }
    const AcDbObjectId& GetId() const { return m_id; }
    void SetObjectId(const AcDbObjectId& id) { m_id = id; }

private:
    AcDbObjectId m_id;
    TraceCutDevice* m_device;
};

}  // namespace wl
