/*
 * Turns a queue of device records into block references, one after another. For each record it
 * completes the parameters from the drawing if a key is given, settles the GOST, finds the view's
 * instructions, works out the matrix and hands it all to InsertDeviceCmd. A record that fails a
 * check is told and skipped, and the loop goes on with the next. The records are worked on in
 * place, so what a run fills in stays in the queue for the next run.
 */
#include "bom/devices/commands/DevicesDrawer.h"

#include "bom/construction/ConstructRecords.h"
#include "bom/construction/NewDeviceNotify.h"
#include "bom/devices/commands/DeviceCommands.h"
#include "options/records/DeviceOpt.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/StatusBarProgress.h"
#include "platform/ge/Scale.h"
#include "platform/ge/Tol.h"

namespace {

// Shorter than this, the cross product of two anchor directions counts as none.
constexpr double kCollinearTolerance = 0.0001;

// The GOST the record is drawn under.
CString GostOf(const DeviceToDraw& device) {
    return device.gost.IsEmpty() ? device.GetGOST() : device.gost;
}

void TellLeftOut(const DeviceToDraw& device, const wchar_t* reason) {
    acutPrintf(L"\nИзделие - %s Гост - %s Вид - %s не нарисовано: %s", device.name.GetString(),
               GostOf(device).GetString(), device.view.GetString(), reason);
}

}  // namespace

CDevicesDrawer::CDevicesDrawer(const CDeviceConstructHolder& constructions,
                               const AcGeMatrix3d& matrix, const CDeviceOpt& options, double scale,
                               bool addAttributes)
    : m_constructions(constructions),
      m_scale(scale),
      m_matrix(matrix),
      m_deviceOptions(options),
      m_addAttributes(addAttributes) {}

void CDevicesDrawer::AddDevices(const std::vector<DeviceToDraw>& devices) {
    m_devices.insert(m_devices.end(), devices.begin(), devices.end());
}

// Builds right-handed unit axes. With the point at (0,0,0), the first anchor at (2,0,0) and the
// second at (5,3,0), X is (1,0,0), the way between the anchors is (3,3,0), Z comes out as (0,0,1)
// and Y as (0,1,0). The map must hold two entries, since both are read unchecked.
void CDevicesDrawer::GetDevMatrix(const AcGePoint3d& point,
                                  const std::map<CString, AcGePoint3d>& anchors,
                                  AcGeMatrix3d& matrix) {
    const AcGePoint3d& first = anchors.begin()->second;
    const AcGePoint3d& second = std::next(anchors.begin())->second;
    AcGeVector3d x = (first - point).normalize();
    AcGeVector3d y = (second - first).normalize();
    AcGeVector3d z = x.crossProduct(y);
    AcGeTol tolerance;
    tolerance.setEqualPoint(kCollinearTolerance);
    tolerance.setEqualVector(kCollinearTolerance);
    if (z.isZeroLength(tolerance)) z = x.perpVector();
    z.normalize();
    // The way from anchor to anchor is seldom square to X; it only serves to find Z. Y is
    // therefore made anew from Z and X, which gives the coordinate system perpendicular axes.
    y = z.crossProduct(x);
    y.normalize();
    x.normalize();
    z.normalize();
    matrix.setCoordSystem(point, x, y, z);
}

void CDevicesDrawer::GetDevScaleMatrix(DeviceToDraw& device, AcGeMatrix3d& matrix) const {
    // The device's matrix has its origin at the device's point.
    GetDevMatrix(device.point, device.anchors, matrix);
    matrix.setToProduct(matrix, AcGeMatrix3d::scaling(m_scale, device.point));
    if (device.lengthScale != 1.0)
        matrix.setToProduct(
            matrix, AcGeMatrix3d::scaling(AcGeScale3d(device.lengthScale, 1.0, 1.0), device.point));
    matrix.setToProduct(matrix, m_matrix);
}

// The holder answers a miss with a shared not-found view and not with null, so the product is
// compared to tell a hit. The device's own GOST is tried first and the general one second; after
// false, the pointer must not be used for drawing.
bool CDevicesDrawer::GetView(const cdView*& view, const CString& name, const CString& gost,
                             const CString& viewName) const {
    view = &m_constructions.GetDevice(name, gost, viewName);
    if (view->product != CDeviceConstructHolder::s_NotFoundView.product) return true;
    view = &m_constructions.GetDevice(name, CDeviceConstructHolder::GetGenerulGostName(), viewName);
    return view->product != CDeviceConstructHolder::s_NotFoundView.product;
}

bool CDevicesDrawer::GetDevice(DeviceToDraw& device, INewDeviceNotify* sink) const {
    if (sink->GetDevice(device.key, &device)) return true;
    acutPrintf(L"\nИзделие - %s Гост - %s не найдено в чертеже", device.name.GetString(),
               GostOf(device).GetString());
    return false;
}

void CDevicesDrawer::DrawOne(DeviceToDraw& device, INewDeviceNotify* sink) const {
    // The matrix is made from the first two entries of the anchor map, so a shorter map has to be
    // stopped here.
    if (device.anchors.size() < 2) {
        TellLeftOut(device, L"меньше двух якорей");
        return;
    }
    if (!device.key.IsEmpty() && !GetDevice(device, sink)) return;
    // This must follow the lookup by key, which may be what brings the parameter the GOST is read
    // from.
    if (device.gost.IsEmpty()) device.gost = device.GetGOST();
    const cdView* view = nullptr;
    if (!GetView(view, device.name, device.gost, device.view)) {
        TellLeftOut(device, L"нет инструкций вида");
        return;
    }
    ParamMap params;
    device.GetInfoMap(params);
    AcGeMatrix3d matrix;
    GetDevScaleMatrix(device, matrix);
    // The options are shared by the whole queue; the copy keeps one device's layer from reaching
    // the next.
    CDeviceOpt options = m_deviceOptions;
    if (!device.layer.IsEmpty()) options.layer = device.layer;
    AcDbObjectId block;
    InsertDeviceCmd(block, params, device.specData, *view, device.name, device.point, matrix,
                    options, m_addAttributes);
}

bool CDevicesDrawer::Draw(const wchar_t* progressText) {
    INewDeviceNotify* sink = GetNewDeviceNotify();
    if (sink == nullptr) return false;
    acedSetStatusBarProgressMeter(progressText, 0, static_cast<int>(m_devices.size()));
    for (DeviceToDraw& device : m_devices) {
        // A negative position moves the meter on by that amount, here by one device, drawn or
        // skipped.
        acedSetStatusBarProgressMeterPos(-1);
        DrawOne(device, sink);
    }
    acedRestoreStatusBar();
    return true;
}
