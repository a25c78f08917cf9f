/*
 * Files devices as rows under their net and answers searches over those rows. A block reference is
 * loaded as a device, CreateGroup fills a fresh record with the row's texts, and the device then
 * joins an equal row of its net or starts a new one. Lookups and deletion walk the same map, whose
 * key GetSpecNetKey builds. The list of changed devices is separate state that the row operations
 * do not touch.
 */
#include "bom/specification/SpecDevicesHolder.h"

#include <algorithm>

#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "bom/specification/LoadSaveDWGSpecDevices.h"
#include "bom/specification/SpecConfig.h"

namespace spec {

const CSpecDevicesHolder::Records CSpecDevicesHolder::m_emptyRecVec;

const CSpecDevicesHolder::Records& CSpecDevicesHolder::GetNetDevices(const CString& key) const {
    const auto net = m_devices.find(key);
    return net != m_devices.end() ? net->second : m_emptyRecVec;
}

void CSpecDevicesHolder::GetSpecNetKey(const CSpecDevice& device, CString& key) const {
    // Net "T1" with description "Heat" gives "(T1)Heat". Both texts are part of the key, so one
    // net with two descriptions makes two groups.
    key.Format(L"(%s)%s", device.GetNet().GetString(), device.GetNetDescription().GetString());
}

bool CSpecDevicesHolder::CreateGroup(CSpecDevice& device, CRecord& record) {
    INewDeviceNotify* sink = GetNewDeviceNotify();
    if (sink == nullptr) return false;
    CString key;
    device.GetDraftDevice().GetKey(key);
    // The sink receives the device for writing. The name, GOST and parameters are therefore read
    // after this call, while the key has to be taken before it.
    sink->GetDevice(key, &device.GetDraftDevice4M());
    const CSpecConfigHolder* config = sink->GetSpecConfigHolder();
    if (config == nullptr) return false;
    CDeviceConfRecord option;
    const CArmature& drawn = device.GetDraftDevice();
    if (!config->GetDeviceOption(drawn.GetName(), drawn.GetGOST(), option)) return false;
    ParamMap params;
    drawn.CollectParams(params);
    using Column = bool (CDeviceConfRecord::*)(const ParamMap&, CRecord&) const;
    // Pairs each text's getter with the method that fills it. Code, count, mass and comment are
    // not filled here.
    const std::pair<const CString& (CRecord::*)() const, Column> columns[] = {
        {&CRecord::GetPos, &CDeviceConfRecord::GetSpecOutPos},
        {&CRecord::GetName, &CDeviceConfRecord::GetSpecOutName},
        {&CRecord::GetTypeStr, &CDeviceConfRecord::GetSpecOutType},
        {&CRecord::GetPlant, &CDeviceConfRecord::GetSpecOutPlant},
        {&CRecord::GetUnit, &CDeviceConfRecord::GetSpecOutUnit}};
    // A text that is already present skips its template, so a caller can preset it. The first
    // template that cannot be filled ends the method, and the columns filled before it stay in the
    // record.
    for (const auto& [text, fill] : columns)
        if ((record.*text)().IsEmpty() && !(option.*fill)(params, record)) return false;
    // Depends on the unit, so it must follow the loop that may fill it.
    record.SetStockUnit(record.GetUnit() == CRecord::s_MUnit ? CRecord::s_PercentUnit
                                                             : CRecord::s_PiceUnit);
    record.SetSystem(device.GetSystem());
    record.SetNet(device.GetNet());
    record.SetNetDescription(device.GetNetDescription());
    record.SetPos(device.GetSpecNum());
    return true;
}

bool CSpecDevicesHolder::AddDeivce(AcDbObjectId id) {
    CSpecDevice device;
    if (!device.LoadDevice(id)) return false;
    CRecord record;
    if (!CreateGroup(device, record)) return false;
    AddDeivce(device, record);
    return true;
}

void CSpecDevicesHolder::AddDeivce(const CSpecDevice& device, CRecord& record) {
    CString key;
    GetSpecNetKey(device, key);
    const auto net = m_devices.find(key);
    if (net == m_devices.end()) {
        // The device goes in before push_back, because the net stores a copy of the record.
        record.AppendSpecDevice(device);
        m_devices[key].push_back(record);
        return;
    }
    const auto row = std::find(net->second.begin(), net->second.end(), record);
    if (row != net->second.end()) {
        // Only the device is added here. The row keeps its own texts, and the caller's record
        // stays unchanged.
        row->AppendSpecDevice(device);
        return;
    }
    record.AppendSpecDevice(device);
    net->second.push_back(record);
}

bool CSpecDevicesHolder::AddGroup(const CString& key, const CRecord& record) {
    // Creates an absent net. Such a net has no rows to match, so it gets the record at once and is
    // not left empty.
    Records& rows = m_devices[key];
    if (std::find(rows.begin(), rows.end(), record) == rows.end()) rows.push_back(record);
    return true;
}

bool CSpecDevicesHolder::DeleteDevice(const CString& key, const CString& name) {
    const auto net = m_devices.find(key);
    if (net == m_devices.end()) return false;
    const auto row = std::find(net->second.begin(), net->second.end(), name);
    if (row == net->second.end()) return false;
    // Later rows move down, so pointers from the Find methods into this net become invalid.
    net->second.erase(row);
    return true;
}

template <class Match>
CRecord* CSpecDevicesHolder::FindFrom(const CString& key, Match match, CString* foundKey) {
    auto net = m_devices.find(key);
    // With nets A, B and C, key B searches B and then C, without returning to A; an unknown key
    // searches all three. An empty map falls through to the null result.
    if (net == m_devices.end()) net = m_devices.begin();
    for (; net != m_devices.end(); ++net) {
        const auto row = std::find_if(net->second.begin(), net->second.end(), match);
        if (row == net->second.end()) continue;
        // FindRecByIndex passes the same string as key and foundKey. That works because key is no
        // longer read once the search has begun.
        if (foundKey != nullptr) *foundKey = net->first;
        return &*row;
    }
    return nullptr;
}

CRecord* CSpecDevicesHolder::FindRecByIndex(int index, CString& key) {
    return FindFrom(
        key, [index](const CRecord& row) { return row == index; }, &key);
}

CRecord* CSpecDevicesHolder::FindRecByName(const CString& key, const CString& name) {
    return FindFrom(
        key, [&name](const CRecord& row) { return row == name; }, nullptr);
}

void CSpecDevicesHolder::CalcDevices() {
    for (auto& [key, rows] : m_devices)
        for (CRecord& row : rows) row.CalcDevices();
}

void CSpecDevicesHolder::CalcDevicesWithStock() {
    for (auto& [key, rows] : m_devices)
        for (CRecord& row : rows) row.CalcDevicesWithStock();
}

void CSpecDevicesHolder::GetRealDevices(std::vector<CSpecDevice>& devices) const {
    devices.clear();
    // A null entity id marks a device added by hand, which has nothing in the drawing to refer to.
    for (const auto& [key, rows] : m_devices)
        for (const CRecord& row : rows)
            for (const CSpecDevice& device : row.GetDevices())
                if (!device.GetDraftDeviceId().isNull()) devices.push_back(device);
}

void CSpecDevicesHolder::SetObjectsToModifikate(const std::vector<CSpecDevice>& devices) {
    // Appends, so repeated calls accumulate and a device passed twice is kept twice.
    m_toModify.insert(m_toModify.end(), devices.begin(), devices.end());
}

bool CSpecDevicesHolder::Load(AcDbDatabase* database) {
    return CLoadSaveDWGSpecDevices(database, *this).Load();
}

void CSpecDevicesHolder::Clear() {
    for (auto net = m_devices.begin(); net != m_devices.end();) {
        if (net->second.empty()) {
            m_devices.erase(net);
            // Erasing invalidates the iterator, so the walk starts again. Nets already passed have
            // no more rows to lose.
            net = m_devices.begin();
            continue;
        }
        std::erase_if(net->second, [](const CRecord& row) { return row.GetDevices().empty(); });
        ++net;
    }
}

}  // namespace spec
