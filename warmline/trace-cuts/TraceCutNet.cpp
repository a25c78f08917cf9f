/*
 * Holds one net of a cross-section: its number and sizes, its devices and an optional base-model
 * net that it owns alone. Marking, description, agent, temperature, pressure and flags live in
 * that base-model net, so until SetNet or SetMarking has made one, the other setters for them do
 * nothing. Pipe and insulation sizes are not stored as numbers but read from the parameter texts
 * of the devices found by purpose and name. SyncInsulation brings the insulation device in line
 * with the pipe.
 */
#include "warmline/trace-cuts/TraceCutNet.h"

#include <algorithm>
#include <optional>

#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

namespace {

// The parameter as a real; none when the device lacks it or holds only its own key, which is
// how an unfilled parameter reads.
std::optional<double> ParameterValue(const TraceCutDevice* device, const wchar_t* key) {
    // A null device is accepted, so the result of FindDevice can be passed in unchecked.
    if (device == nullptr) return std::nullopt;
    const auto found = device->parameters.find(key);
    if (found == device->parameters.end() || found->second == key) return std::nullopt;
    return ReadReal(found->second);
}

}  // namespace

TraceCutNetProp::TraceCutNetProp() = default;

TraceCutNetProp::TraceCutNetProp(const TraceCutNetProp& other) : CObjPropBinder(other) {
    *this = other;
}

TraceCutNetProp& TraceCutNetProp::operator=(const TraceCutNetProp& other) {
    if (&other == this) return *this;
    m_number = other.m_number;
    m_left = other.m_left;
    m_right = other.m_right;
    m_height = other.m_height;
    m_width = other.m_width;
    m_devices = other.m_devices;
    // The base-model net is copied, not shared, so a new marking on one net does not reach the
    // other.
    m_net = other.m_net ? std::make_unique<BaseModel::CNet>(*other.m_net) : nullptr;
    SetObjectId(other.GetObjectId());
    return *this;
}

TraceCutNetProp::~TraceCutNetProp() = default;

// A base-model net already held is assigned in place, so pointers to it stay valid.
void TraceCutNetProp::SetNet(const BaseModel::CNet& net) {
    if (m_net)
        *m_net = net;
    else
        m_net = std::make_unique<BaseModel::CNet>(net);
}

void TraceCutNetProp::SetMarking(const CString& marking) {
    if (m_net) {
        m_net->SetMarking(marking.str());
        return;
    }
    // The marking doubles as the description; agent and id are -1, temperature and pressure 0.
    m_net = std::make_unique<BaseModel::CNet>(marking.str(), marking.str(), -1, 0.0, 0.0,
                                              BaseModel::NetFlags{}, -1);
}

CString TraceCutNetProp::GetMarking() const { return m_net ? m_net->GetMarking() : CString(); }

CString TraceCutNetProp::GetDescription() const {
    return m_net ? m_net->GetDescription() : CString();
}

void TraceCutNetProp::SetAgentId(long id) {
    if (m_net) m_net->SetAgentId(static_cast<LONG>(id));
}

void TraceCutNetProp::SetProjectionTemperature(double temperature) {
    if (m_net) m_net->SetProjectionTemperature(temperature);
}

void TraceCutNetProp::SetProjectionPressure(double pressure) {
    if (m_net) m_net->SetProjectionPressure(pressure);
}

void TraceCutNetProp::SetFlags(const BaseModel::NetFlags& flags) {
    if (m_net) m_net->SetFlags(flags);
}

void TraceCutNetProp::SetDescription(const CString& description) {
    if (m_net) m_net->SetDescription(description.str());
}

// Without a base-model net the caller's flags stay as they were.
void TraceCutNetProp::GetFlags(BaseModel::NetFlags& flags) const {
    if (m_net) flags = m_net->GetFlags();
}

// Gives the first match. The pointer goes into the device list, and adding a device may make it
// invalid.
TraceCutDevice* TraceCutNetProp::FindDevice(const CString& purpose, const CString& name) {
    const auto found = std::ranges::find_if(m_devices, [&](const TraceCutDevice& device) {
        return device.purpose == purpose && device.name == name;
    });
    return found == m_devices.end() ? nullptr : &*found;
}

const TraceCutDevice* TraceCutNetProp::FindDevice(const CString& purpose,
                                                  const CString& name) const {
    return const_cast<TraceCutNetProp*>(this)->FindDevice(purpose, name);
}

void TraceCutNetProp::AppendDevice(const TraceCutDevice& device) { m_devices.push_back(device); }

TraceCutDevice* TraceCutNetProp::AddDevice(const CString& purpose, const CString& name) {
    TraceCutDevice& added = m_devices.emplace_back();
    added.purpose = purpose;
    added.name = name;
    return FindDevice(purpose, name);
}

void TraceCutNetProp::SyncInsulation() {
    // Null only for a missing key: an unfilled text still counts here, which ParameterValue would
    // pass over.
    const auto parameter = [](const TraceCutDevice& device, const wchar_t* key) {
        const auto found = device.parameters.find(key);
        return found == device.parameters.end() ? nullptr : &found->second;
    };
    const TraceCutDevice* pipe = FindDevice(kPipePurpose, kPipePurpose);
    if (pipe == nullptr) return;
    TraceCutDevice* insulation = FindDevice(kInsulationPurpose, kInsulationPurpose);
    if (insulation == nullptr) {
        if (parameter(*pipe, L"si, мм") == nullptr) return;
        if (AddDevice(kInsulationPurpose, kInsulationPurpose) == nullptr) return;
        insulation = FindDevice(kInsulationPurpose, kInsulationPurpose);
    }
    // Adding may have moved the devices.
    pipe = FindDevice(kPipePurpose, kPipePurpose);
    // The parameters are replaced as a whole, dropping any others. A pipe with si 50 and D 108
    // leaves the insulation with its ГОСТ, si 50 and, from the next step, d 108.
    if (const CString* thickness = parameter(*pipe, L"si, мм")) {
        insulation->gost = pipe->gost;
        insulation->parameters = {{L"ГОСТ", pipe->gost}, {L"si, мм", *thickness}};
    }
    // Also reached when the pipe has no thickness but the insulation exists; then only this entry
    // is renewed, and an empty parameter set stays empty.
    if (const CString* diameter = parameter(*pipe, L"D, мм");
        diameter != nullptr && !insulation->parameters.empty())
        insulation->parameters[L"d, мм"] = *diameter;
}

// 0.0 stands for a missing pipe, a missing parameter and an unfilled one alike.
double TraceCutNetProp::GetPipeDiameter() const {
    return ParameterValue(FindDevice(kPipePurpose, kPipePurpose), L"D, мм").value_or(0.0);
}

double TraceCutNetProp::GetPipeDN() const {
    return ParameterValue(FindDevice(kPipePurpose, kPipePurpose), L"DN, мм").value_or(0.0);
}

double TraceCutNetProp::GetPipeWall() const {
    return ParameterValue(FindDevice(kPipePurpose, kPipePurpose), L"s, мм").value_or(0.0);
}

double TraceCutNetProp::GetInsulationThickness() const {
    constexpr const wchar_t* key = L"si, мм";
    const std::optional<double> own = ParameterValue(FindDevice(kPipePurpose, kPipePurpose), key);
    // The pipe's own value wins, even a zero; the insulation device is asked only when the pipe
    // gives none.
    if (own) return *own;
    return ParameterValue(FindDevice(kInsulationPurpose, kInsulationPurpose), key).value_or(0.0);
}

// The pipe's own casing value comes first. Without it, a diameter of 108 and a thickness of 50
// give 108 + 2 * 50 = 208.
double TraceCutNetProp::GetCasingDiameter() const {
    return ParameterValue(FindDevice(kPipePurpose, kPipePurpose), L"Dк, мм")
        .value_or(GetPipeDiameter() + 2.0 * GetInsulationThickness());
}

// Asks only whether the key is there, so an unfilled thickness, which GetInsulationThickness
// passes over, still gives true.
bool TraceCutNetProp::PipeHasInsulation() const {
    const TraceCutDevice* pipe = FindDevice(kPipePurpose, kPipePurpose);
    return pipe != nullptr && pipe->parameters.contains(L"si, мм");
}

}  // namespace wl
