#pragma once
// A device of a cross-section: one of a net (its pipe, insulation, support ...) or a
// building device of the section, with its place in the section and its product parameters.

#include "warmline/trace-cuts/TraceCutFillers.h"
#include "warmline/trace-cuts/TraceCutTables.h"

namespace wl {

class TraceCutDevice : public CObjPropBinder {
public:
    TraceCutDevice();
    TraceCutDevice(const CString& purpose, const CString& name, const CString& gost,
                   const CString& view2d, const CString& view3d);
    // The copy has fillers of its own but shows the same entity until it is drawn anew.
    TraceCutDevice(const TraceCutDevice& other);
    TraceCutDevice& operator=(const TraceCutDevice& other);
    ~TraceCutDevice() override;

    IPropFiller* GetPropFiller() override { return &m_propFiller; }
    ITreeFiller* GetTreeFiller() override { return &m_treeFiller; }

    void Assign(const TraceCutDevice& other);
    const AcDbObjectId& GetObjectId() const { return m_propFiller.GetId(); }
    void SetObjectId(const AcDbObjectId& id) { m_propFiller.SetObjectId(id); }
    bool LacksGost() const { return parameters.find(L"ГОСТ") == parameters.end(); }

    // The marks that let the device be read back from its entity.
    bool WriteMarks();
    bool ReadMarks();

    CString purpose;
    CString name;
    CString gost;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    TextMap parameters;
    CString view2d;
    CString view3d;
    int readOnly = 1;

private:
    CTraceCutDeviceTreeItemFiller m_treeFiller{this};
    CTraceCutDevicePropFiller m_propFiller{this};
};

}  // namespace wl
