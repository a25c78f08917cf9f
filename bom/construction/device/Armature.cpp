/*
 * Keeps a device's parameters and key in step and sorts devices into kinds by product name. The
 * base parameters describe the catalogue item and the own parameters lie over them: CollectParams
 * merges the two for a construction run, and StoreParams takes the result back. Exemption from
 * registration decides both whether SetInfoMap asks the sink for a key and how much StoreParams
 * keeps.
 */
#include "bom/construction/device/Armature.h"

#include <algorithm>

#include "bom/construction/DeviceDataKey.h"
#include "bom/construction/NewDeviceNotify.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/devices/PipeInfo.h"

namespace {

const CString kOldDeviceKey = L"MAYBEOLD";

bool NameIsOneOf(const CString& name, const std::vector<const CString*>& kinds) {
    return std::any_of(kinds.begin(), kinds.end(),
                       [&name](const CString* kind) { return *kind == name; });
}

// The kinds that join pipes at a node; the point kinds add the supports to them.
const std::vector<const CString*>& NodeKinds() {
    // The list holds addresses, so the text of a name is read when a device is compared, not while
    // the list is built.
    static const std::vector<const CString*> kinds{
        &tracing::TeeInfo::s_DevName,           &tracing::BranchInfo::s_DevName,
        &tracing::AdapterInfo::s_DevName,       &tracing::CupInfo::s_DevName,
        &tracing::PolyConnectDevice::s_DevName, &tracing::SCompensatorInfo::s_DevName};
    return kinds;
}

const std::vector<const CString*>& PointKinds() {
    static const std::vector<const CString*> kinds = [] {
        // Starting from a copy makes every node kind a point kind as well; a kind added to the
        // node list needs no second entry here.
        std::vector<const CString*> all = NodeKinds();
        all.push_back(&tracing::SupportInfo::s_DevName);
        all.push_back(&tracing::FixedSupportInfo::s_DevName);
        return all;
    }();
    return kinds;
}

}  // namespace

CArmature::CArmature(const ParamMap& baseParams, const cdView& view, const CString& blockNameBase,
                     bool addAttributes)
    : m_baseParams(baseParams),
      m_view(view),
      m_blockNameBase(blockNameBase),
      m_addAttributes(addAttributes) {}

void CArmature::GetInfoMap(ParamMap& info) const {
    info = m_baseParams;
    // Written after the copy, so it replaces any "Name" among the base parameters.
    info[L"Name"] = GetName();
}

bool CArmature::SetInfoMap(const ParamMap& info) {
    m_baseParams = info;
    // The test sees the new base parameters but still the earlier key, so "MAYBEOLD" exempts this
    // call. The key is then emptied, and unless it is set again the next call depends on the base
    // parameters alone.
    if (IsExemptFromRegistration()) {
        m_key.Empty();
        return true;
    }
    INewDeviceNotify* sink = GetNewDeviceNotify();
    if (sink == nullptr) return false;
    m_key = sink->GetDeviceKey(GetName(), GetGOST(), this);
    return !m_key.IsEmpty();
}

bool CArmature::GetKey(CString& key) const {
    key = m_key;
    return true;
}

const CString& CArmature::GetGOST() const {
    const auto found = m_baseParams.find(L"ГОСТ");
    // The reference points into the device's own data and must not be kept across a change of the
    // base parameters or the view.
    return found != m_baseParams.end() ? found->second : m_view.gost;
}

void CArmature::CollectParams(ParamMap& params) const {
    params = m_baseParams;
    for (const auto& [name, value] : m_params) params[name] = value;
}

void CArmature::StoreParams(const ParamMap& values) {
    if (IsExemptFromRegistration()) {
        m_params = values;
        return;
    }
    for (const auto& [name, value] : values) {
        const auto base = m_baseParams.find(name);
        // With base values D=100 and L=5, a run that leaves D=100, L=7 and N=1 adds only L=7 and
        // N=1.
        if (base == m_baseParams.end() || base->second != value) m_params[name] = value;
    }
}

bool CArmature::IsExemptFromRegistration() const {
    return m_baseParams.count(GetFieldName()) != 0 || m_key == kOldDeviceKey;
}

bool CArmature::IsPointDevice() const { return NameIsOneOf(GetName(), PointKinds()); }

bool CArmature::IsLineDevice() const { return GetName() == tracing::PipeInfo::s_DevName; }

bool CArmature::IsNodeDevice() const { return NameIsOneOf(GetName(), NodeKinds()); }
