/*
 * Keeps a drawn device, the entity it was read from and a visited mark in one heap record, so the
 * header needs only a forward declaration of the armature. Loading fills the record from a block
 * reference, and the network getters and setters all work through the device's own parameter map.
 * Quantities take another path: a tracing device is built from all the parameters for each
 * question and computes the answer.
 */
#include "bom/specification/SpecDevice.h"

#include "bom/construction/device/Armature.h"
#include "bom/tracing/devices/AbstructDevice.h"

namespace spec {

const CString CSpecDevice::s_System = L"Система";
const CString CSpecDevice::s_Net = L"Сеть";
const CString CSpecDevice::s_Branch = L"Ветвь";
const CString CSpecDevice::s_SpecNum = L"Номер по спецификации";
const CString CSpecDevice::s_Description = L"Описание сети";
const CString CSpecDevice::s_EmptyStr;

struct CSpecDevice::Record {
    CArmature device;
    AcDbObjectId entity;
    bool visited = false;
};

CSpecDevice::CSpecDevice() : m_record(std::make_unique<Record>()) {}

CSpecDevice::CSpecDevice(const CSpecDevice& other)
    : m_record(std::make_unique<Record>(*other.m_record)) {}

// Copies into the existing record, so assigning a device to itself is harmless. The declared copy
// operations suppress implicit moves: std::move also copies, and m_record is never null.
CSpecDevice& CSpecDevice::operator=(const CSpecDevice& other) {
    *m_record = *other.m_record;
    return *this;
}

CSpecDevice::~CSpecDevice() = default;

const CArmature& CSpecDevice::GetDraftDevice() const { return m_record->device; }
CArmature& CSpecDevice::GetDraftDevice4M() { return m_record->device; }
void CSpecDevice::SetDraftDevice(const CArmature& device) { m_record->device = device; }
AcDbObjectId CSpecDevice::GetDraftDeviceId() const { return m_record->entity; }
void CSpecDevice::SetDraftDeviceIdNULL() { m_record->entity = AcDbObjectId(); }
bool CSpecDevice::IsVisited() const { return m_record->visited; }
void CSpecDevice::SetVisited(bool visited) { m_record->visited = visited; }
bool CSpecDevice::IsNodeDevice() const { return m_record->device.IsNodeDevice(); }
bool CSpecDevice::IsLineDevice() const { return m_record->device.IsLineDevice(); }
bool CSpecDevice::IsPointDevice() const { return m_record->device.IsPointDevice(); }

const CString& CSpecDevice::GetDeviceParam(const CString& name) const {
    const ParamMap& params = m_record->device.GetParamMap();
    const auto found = params.find(name);
    // The static empty string lets a missing name still return a valid reference.
    return found != params.end() ? found->second : s_EmptyStr;
}

void CSpecDevice::SetDeviceParam(const CString& name, const CString& value) {
    // The map is edited as a copy and put back whole through SetParamMap.
    ParamMap params = m_record->device.GetParamMap();
    params[name] = value;
    m_record->device.SetParamMap(params);
}

void CSpecDevice::GetSpecData(ParamMap& params) const {
    if (GetBranch().IsEmpty()) return;
    // All five names are written once there is a branch. With a branch but no net, the map's net
    // entry becomes empty instead of keeping its old text.
    for (const CString* name : {&s_Branch, &s_Description, &s_Net, &s_SpecNum, &s_System})
        params[*name] = GetDeviceParam(*name);
}

bool CSpecDevice::LoadDevice(AcDbObjectId id) {
    // The branch test reads the parameters just loaded, so it has to come second.
    if (!m_record->device.LoadFromBlockReference(id) || GetBranch().IsEmpty()) return false;
    m_record->entity = id;
    return true;
}

void CSpecDevice::GetAnchors(AcArray<AcGePoint3d>& anchors) const {
    anchors = m_record->device.GetAnchors();
    // The stored anchors are relative to the block; only the caller's copy is transformed.
    for (int index = 0; index < anchors.length(); ++index)
        anchors[index].transformBy(m_record->device.GetBlockTransform());
}

void CSpecDevice::GetDeviceInfo(CString& name, CString* gost, ParamMap* params) const {
    name = m_record->device.GetName();
    if (gost != nullptr) *gost = m_record->device.GetGOST();
    if (params != nullptr) m_record->device.CollectParams(*params);
}

namespace {

// The tracing record whose instructions compute the device's quantities.
tracing::CAbstructDevice CalculatedDevice(const CArmature& drawn) {
    tracing::CAbstructDevice device;
    device.SetName(drawn.GetName());
    ParamMap params;
    drawn.CollectParams(params);
    device.SetInfoMap(params);
    return device;
}

}  // namespace

CString CSpecDevice::GetDraftDeviceParam(const CString& name) const {
    return CalculatedDevice(m_record->device).GetParamStr(name);
}

double CSpecDevice::GetDraftDeviceParamDouble(const CString& name) const {
    return CalculatedDevice(m_record->device).GetParamDouble(name);
}

}  // namespace spec
