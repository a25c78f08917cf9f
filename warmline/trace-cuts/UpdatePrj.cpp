/*
 * Recalculates a project net by net, then its main table, dimensions and building devices. For
 * each pipeline net the devices are synchronised with the template, stacked by their anchors and
 * built in a temporary database to learn their real extents. Those extents give the net its height
 * and, on request, the outer clearances, while the inner ones come from the distance tables. The
 * nets are laid out again after each one, so later steps work from current positions.
 */
#include "warmline/trace-cuts/UpdatePrj.h"

#include <cmath>
#include <memory>

#include "bom/construction/ConstructRecords.h"
#include "bom/construction/DeviceDataKey.h"
#include "bom/devices/commands/AnchorPairs.h"
#include "bom/devices/commands/DeviceCommands.h"
#include "options/records/DeviceOpt.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/WorkingDatabaseSwitch.h"
#include "warmline/options/holders/DistConfigHolder.h"

namespace wl {

namespace {

constexpr double kTiny = 1e-6;
// Anchors nearest to a point high above the section are a device's top.
const AcGePoint3d kHighAbove(0.0, 100000.0, 0.0);

const cdView& ViewOf(const CDeviceConstructHolder& constructions, const TraceCutDevice& device) {
    return constructions.GetDevice(device.name, device.gost, device.view2d);
}

}  // namespace

bool CUpdatePrj::Update(int netNumber, bool clearances) {
    return UpdateNets(netNumber, clearances) && UpdateMainTable() && UpdateDimensions() &&
           UpdateBuildingDevices();
}

bool CUpdatePrj::UpdateNets(int netNumber, bool clearances) {
    if (netNumber >= 0) return UpdateNet(netNumber, clearances);
    // Numbers first: a net's update arranges the whole project.
    std::vector<int> numbers;
    for (const TraceCutNetProp& net : m_project->GetNets()) numbers.push_back(net.GetNetNumber());
    for (const int number : numbers)
        if (!UpdateNet(number, clearances)) return false;
    return true;
}

bool CUpdatePrj::UpdateNet(int netNumber, bool clearances) {
    std::vector<TraceCutNetProp>& nets = m_project->GetNets();
    const auto found = std::ranges::find_if(
        nets, [netNumber](const TraceCutNetProp& net) { return net.GetNetNumber() == netNumber; });
    if (found == nets.end()) return false;
    TraceCutNetProp& net = *found;
    // The support counts as success, so a recalculation of all nets goes on past it.
    if (!net.IsNotSupport()) return true;
    // The order matters: the insulation device may be added here, so it must exist before the
    // devices are matched to the slots, and stacking must set the heights before measuring builds
    // the devices at them.
    net.SyncInsulation();
    SyncNetDevices(net.GetDevices(), m_template->netDevices);
    StackDevices(net);
    AcDbExtents extents;
    if (!MeasureNet(net, m_template->netDevices, extents)) return false;
    if (clearances) {
        // An outermost side has no neighbour and gets half the net's own drawn width. With three
        // nets and net 1 drawn 200 wide, net 1 gets 100 on the left and the table distance on the
        // right; net 2 gets the table distance on both sides. A single net gets half on both.
        const double half = (extents.maxPoint().x - extents.minPoint().x) * 0.5;
        const int count = static_cast<int>(nets.size());
        net.SetLeft(netNumber <= 1 ? half : TableDistance(net));
        net.SetRight(netNumber >= count ? half : TableDistance(net));
    }
    ArrangeNets(*m_project);
    return true;
}

// Without a base-model net the lookup runs with temperature and pressure 0.
double CUpdatePrj::TableDistance(const TraceCutNetProp& net) const {
    const BaseModel::CNet* model = net.GetNet();
    return m_distances->FindDistance(model != nullptr ? model->GetProjectionTemperature() : 0.0,
                                     model != nullptr ? model->GetProjectionPressure() : 0.0,
                                     net.GetInsulationThickness(), net.GetPipeDN(), true);
}

// From the last device up: each device with parameters stands on the one after it.
void CUpdatePrj::StackDevices(TraceCutNetProp& net) {
    AcGePoint3d base(0.0, 0.0, 0.0);
    std::vector<TraceCutDevice>& devices = net.GetDevices();
    // Each device keeps its own x; only the height is carried along. If the last device stands at
    // 0 with its top anchor at 50, the one before it goes to 50, and with its own anchor at 70 the
    // next goes to 120. A device without parameters is passed over and leaves the height
    // unchanged.
    for (auto device = devices.rbegin(); device != devices.rend(); ++device) {
        base.x = device->x;
        if (!device->parameters.empty()) base = PlaceOnAnchor(*device, base);
    }
}

AcGePoint3d CUpdatePrj::PlaceOnAnchor(TraceCutDevice& device, const AcGePoint3d& base) {
    device.x = base.x;
    device.y = base.y;
    device.z = base.z;
    const cdView view = ViewOf(*m_constructions, device);
    AcArray<AcGePoint3d> anchors;
    // Without an anchor the base is handed back, so the next device starts at the same height.
    if (!GetNearestAnchor(device.parameters, view.instruction, kHighAbove, anchors) ||
        anchors.isEmpty())
        return base;
    return AcGePoint3d(0.0, anchors[0].y + base.y, 0.0);
}

bool CUpdatePrj::MeasureNet(TraceCutNetProp& net, const std::vector<CTraceCutTemplateDevice>& slots,
                            AcDbExtents& extents) {
    {
        // The switch is declared after the database, so it is destroyed first and the former
        // working database is back before the scratch one is deleted.
        const auto scratch = std::make_unique<AcDbDatabase>(true, true);
        const cmnAcadDB::WorkingDatabaseSwitch working(scratch.get());
        for (const CTraceCutTemplateDevice& slot : slots) {
            // Only devices that have a slot count towards the extents.
            const TraceCutDevice* device = net.FindDevice(slot.purpose, slot.name);
            if (device == nullptr) continue;
            AcDbExtents own;
            if (MeasureDevice(*device, own) >= kTiny) {
                extents.addExt(own);
            } else if (!device->parameters.empty()) {
                acutPrintf(
                    L"\nОшибка в инструкциях рисования издилия %s, гост %s, вид %s, сеть №%d",
                    device->purpose.GetString(), device->gost.GetString(),
                    device->view2d.GetString(), net.GetNetNumber());
            }
        }
    }
    // Extents to which nothing was added have their minimum above their maximum; setting both to
    // the origin makes height and width 0.
    if (extents.minPoint().x > extents.maxPoint().x)
        extents.set(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin);
    net.SetHeight(extents.maxPoint().y - extents.minPoint().y);
    // With a lowest point of -30 all devices of the net move up by 30, including those not
    // measured. The extents handed back keep the values from before the lift; the height and width
    // are unaffected by it.
    const double lowest = extents.minPoint().y;
    if (lowest <= kTiny)
        for (TraceCutDevice& device : net.GetDevices()) device.y += std::abs(lowest);
    return true;
}

double CUpdatePrj::MeasureDevice(const TraceCutDevice& device, AcDbExtents& extents) {
    if (device.parameters.empty()) return 0.0;
    const cdView view = ViewOf(*m_constructions, device);
    // Works on a copy, so the entry added below never reaches the device's own parameters.
    ParamMap parameters = device.parameters;
    // A device keeping its own data stays out of the drawing's device register.
    parameters[GetFieldName()] = CString();
    AcDbObjectId id;
    if (!InsertDeviceCmd(id, parameters, parameters, view, CString(),
                         AcGePoint3d(device.x, device.y, device.z), AcGeMatrix3d(), CDeviceOpt(),
                         false))
        return 0.0;
    // The entity stays in the working database; when called from MeasureNet it goes away with the
    // scratch one.
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk || entity->getGeomExtents(extents) != Acad::eOk)
        return 0.0;
    return extents.maxPoint().y - extents.minPoint().y;
}

}  // namespace wl
