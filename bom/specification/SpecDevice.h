#pragma once
// A device counted in the specification: a drawn device, read from its block reference or
// added by hand (then without entity), with the network data it carries among its own
// parameters and a mark for walks over the network. A value: copies are deep.

#include <memory>

#include "bom/shared/ParamMap.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point3d.h"

class CArmature;

namespace spec {

class CSpecDevice {
public:
    // Names of the network data among the device's own parameters.
    static const CString s_System;
    static const CString s_Net;
    static const CString s_Branch;
    static const CString s_SpecNum;
    static const CString s_Description;
    // What a missing parameter reads as.
    static const CString s_EmptyStr;

    CSpecDevice();
    CSpecDevice(const CSpecDevice& other);
    CSpecDevice& operator=(const CSpecDevice& other);
    ~CSpecDevice();

    const CArmature& GetDraftDevice() const;
    CArmature& GetDraftDevice4M();
    // The entity id and the visited mark stay.
    void SetDraftDevice(const CArmature& device);
    AcDbObjectId GetDraftDeviceId() const;
    // Makes the device one added by hand.
    void SetDraftDeviceIdNULL();

    // From the device's own parameters only.
    const CString& GetDeviceParam(const CString& name) const;
    const CString& GetSystem() const { return GetDeviceParam(s_System); }
    const CString& GetNet() const { return GetDeviceParam(s_Net); }
    const CString& GetBranch() const { return GetDeviceParam(s_Branch); }
    const CString& GetNetDescription() const { return GetDeviceParam(s_Description); }
    const CString& GetSpecNum() const { return GetDeviceParam(s_SpecNum); }
    void SetSystem(const CString& value) { SetDeviceParam(s_System, value); }
    void SetNet(const CString& value) { SetDeviceParam(s_Net, value); }
    void SetBranch(const CString& value) { SetDeviceParam(s_Branch, value); }
    void SetNetDescription(const CString& value) { SetDeviceParam(s_Description, value); }
    void SetSpecNum(const CString& value) { SetDeviceParam(s_SpecNum, value); }
    // Writes the network data over the map's entries of those names; nothing without branch.
    void GetSpecData(ParamMap& params) const;

    // Reads the device from its block reference; false, the id kept, when that fails or the
    // device has no branch.
    bool LoadDevice(AcDbObjectId id);

    bool IsVisited() const;
    void SetVisited(bool visited);
    bool IsNodeDevice() const;
    bool IsLineDevice() const;
    bool IsPointDevice() const;

    // The anchor points in drawing coordinates, replacing the array's content.
    void GetAnchors(AcArray<AcGePoint3d>& anchors) const;
    // The name; the GOST and all parameters (own ones over the base ones) when asked for.
    void GetDeviceInfo(CString& name, CString* gost = nullptr, ParamMap* params = nullptr) const;
    // A quantity as the device's calculation instructions give it, over all its parameters.
    CString GetDraftDeviceParam(const CString& name) const;
    double GetDraftDeviceParamDouble(const CString& name) const;

private:
    void SetDeviceParam(const CString& name, const CString& value);

    struct Record;
    std::unique_ptr<Record> m_record;
};

}  // namespace spec
