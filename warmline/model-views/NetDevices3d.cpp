/*
 * Turns the devices placed on the tracing graphs into draw records and passes them to two device
 * drawers, nodes first and lines second. For each edge and vertex the network's texts are looked
 * up in the base model and written into the records made from it. Point devices that belong to an
 * edge are queued with the line devices, not with the nodes. The drawing scale is used twice, for
 * a pipe's true length and as the drawers' factor 1 / scale, so it has to be positive before
 * anything is built.
 */
#include "warmline/model-views/NetDevices3d.h"

#include <algorithm>

#include "bom/devices/commands/DevicesDrawer.h"
#include "bom/tracing/graph/PlanScaling.h"
#include "common/text/NumberText.h"
#include "model/base/BaseModel.h"
#include "options/records/DeviceOpt.h"
#include "plinth/view/PolylineQueries.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"
#include "warmline/tracing/TracingModel.h"

namespace wl {

namespace {

constexpr const wchar_t* kView = L"3М-1";

// Overwrites entries that have the same keys. Callers therefore run it after copying a device's
// own parameters, so that the graph's network wins over a "Сеть" the device brought along.
void SetNetTexts(ParamMap& attributes, const NetTexts& texts) {
    attributes[L"Система"] = texts.system;
    attributes[L"Сеть"] = texts.network;
    attributes[L"Ветвь"] = texts.branch;
    attributes[L"Описание сети"] = texts.description;
}

// Fills what line and point devices have in common. The name goes both into the field and through
// SetName, since the record can be read either way.
DeviceToDraw Record(const tracing::GDevice& device) {
    DeviceToDraw record;
    record.key = device.key;
    record.name = device.name;
    record.SetName(device.name);
    record.view = kView;
    return record;
}

NetTexts TextsOf(const BaseModel::CBaseModel* model, const CString& network,
                 unsigned long long index) {
    NetTexts texts;
    texts.network = network;
    // "%d" reads an int from the variable arguments, so the wider index has to be narrowed before
    // it is passed.
    texts.branch.Format(L"%d", static_cast<int>(index));
    // Without a base model the system and description stay empty, and the network and branch are
    // still filled.
    if (model != nullptr)
        GetNetSystemAndDescription(*model, network, texts.system, texts.description);
    return texts;
}

}  // namespace

// Appends to the queue and keeps what is already there, so one vector can collect the devices of
// many edges.
void AddLineDevicesToDraw(const std::vector<tracing::LineDevice>& devices,
                          std::vector<DeviceToDraw>& out, const NetTexts& texts, int scale) {
    for (const tracing::LineDevice& device : devices) {
        DeviceToDraw record = Record(device);
        record.point = device.start;
        record.anchors = {{L"D1", cmnAcadDB::GetMiddlePoint(device.start, device.end)},
                          {L"D2", device.end}};
        // A line device's parameters become attributes of the record, whereas a point device's go
        // into its information map.
        record.specData = device.params;
        SetNetTexts(record.specData, texts);
        // From (0, 0, 100) to (24, 0, 105) at 1:500 the plan gives 12 m and the rise 5 m, so the
        // pipe is 13 m long. Its end points are 24.515 units apart, which gives a lengthScale of
        // 24.515 * 0.5 / 13 = 0.943. A pipe of no length skips that division and keeps the
        // record's default.
        if (device.name == L"Труба") {
            // A sloping pipe's rise is in metres already.
            const double metres =
                tracing::ScaledPlanDistance(device.start, device.end, scale / 1000.0);
            record.specData[L"Не указывать длинну"] = L"";
            record.specData[L"L, мм"] =
                cmnCommonFuncs::double2string(metres / 0.001, 2, 0.0, true, false);
            // Drawn at 1:scale, the true length would overshoot the end of a sloping pipe.
            if (metres > 0)
                record.lengthScale = device.start.distanceTo(device.end) * scale / 1000.0 / metres;
        }
        out.push_back(std::move(record));
    }
}

// The anchors are taken as the device has them, and the attributes receive nothing but the
// network's texts.
void AddPointDevicesToDraw(const std::vector<tracing::PointDevice>& devices,
                           std::vector<DeviceToDraw>& out, const NetTexts& texts) {
    for (const tracing::PointDevice& device : devices) {
        DeviceToDraw record = Record(device);
        record.point = device.pos;
        record.anchors = device.points;
        record.SetInfoMap(device.params);
        SetNetTexts(record.specData, texts);
        out.push_back(std::move(record));
    }
}

void GetNetSystemAndDescription(const BaseModel::CBaseModel& model, const CString& network,
                                CString& system, CString& description) {
    const LONG id = model.GetNetId(network.GetString());
    // An id that is not positive means the network was not found, and the description is left
    // alone.
    if (id > 0)
        if (const BaseModel::CNet* net = model.GetNetById(id))
            description = net->GetDescription().c_str();
    for (const BaseModel::CSystem& candidate : model.GetSystemsTable()) {
        // The first system in table order that lists the net gives the name, and the search ends
        // there.
        const std::vector<LONG>& nets = candidate.GetNets();
        if (std::find(nets.begin(), nets.end(), id) == nets.end()) continue;
        system = candidate.GetName().c_str();
        return;
    }
}

bool DrawNets3d(const CTracingModel& tracing) {
    ISessionHost* host = GetSessionHost();
    const CDeviceConstructHolder* constructions =
        host != nullptr ? host->GetDeviceConstructHolder() : nullptr;
    CWLDraft* draft = host != nullptr ? host->GetCurrentDraft() : nullptr;
    // A missing host has already turned both pointers into null, so this test covers it too and
    // the host can be used freely below. The scale is tested because it becomes a divisor.
    if (constructions == nullptr || draft == nullptr || draft->GetScale() <= 0) return false;
    const int scale = draft->GetScale();
    CDeviceOpt options;
    options.layer = kNetsModelLayer;
    const BaseModel::CBaseModel* model = host->GetBaseModel();
    std::vector<DeviceToDraw> nodes;
    std::vector<DeviceToDraw> lines;
    for (const auto& [name, graph] : tracing.GetGraphs()) {
        for (const auto& [index, edge] : graph.GetEdgeMap()) {
            const NetTexts texts = TextsOf(model, name, index);
            AddLineDevicesToDraw(edge.GetLineDevices(), lines, texts, scale);
            AddPointDevicesToDraw(edge.GetPointDevices(), lines, texts);
        }
        for (const auto& [index, vertex] : graph.GetVertexMap())
            AddPointDevicesToDraw(vertex.GetPointDevVec(), nodes, TextsOf(model, name, index));
    }
    // A default matrix is the identity: the devices are drawn at their own coordinates.
    const AcGeMatrix3d placement;
    CDevicesDrawer nodeDrawer(*constructions, placement, options, 1.0 / scale, false);
    nodeDrawer.AddDevices(nodes);
    // When the nodes fail, the lines are not attempted.
    if (!nodeDrawer.Draw(L"Рисование узловых изделий")) return false;
    CDevicesDrawer lineDrawer(*constructions, placement, options, 1.0 / scale, false);
    lineDrawer.AddDevices(lines);
    return lineDrawer.Draw(L"Рисование линейных изделий");
}

}  // namespace wl
