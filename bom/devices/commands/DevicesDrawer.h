#pragma once
// Draws queued devices without asking the user, each as a block reference built from its
// view's instruction at its point and turned by its anchors, with a progress meter.

#include <vector>

#include "bom/devices/commands/DeviceToDraw.h"
#include "platform/ge/Matrix3d.h"

class CDeviceConstructHolder;
class CDeviceOpt;
class INewDeviceNotify;
struct cdView;

class CDevicesDrawer {
public:
    // The constructions, the matrix and the options must outlive the drawer.
    CDevicesDrawer(const CDeviceConstructHolder& constructions, const AcGeMatrix3d& matrix,
                   const CDeviceOpt& options, double scale, bool addAttributes);

    void AddDevices(const std::vector<DeviceToDraw>& devices);
    void CleareDevices() { m_devices.clear(); }
    // Draws the whole queue, which stays queued. A device that cannot be drawn is told on
    // the command line and left out. False only without the host's sink.
    bool Draw(const wchar_t* progressText);

    // The origin is the point, X points to the anchor of the smallest name, the anchor of
    // the next name lies in the XY plane (Z across X when the two lie on one line). Needs
    // two anchors.
    static void GetDevMatrix(const AcGePoint3d& point,
                             const std::map<CString, AcGePoint3d>& anchors, AcGeMatrix3d& matrix);

private:
    void GetDevScaleMatrix(DeviceToDraw& device, AcGeMatrix3d& matrix) const;
    bool GetView(const cdView*& view, const CString& name, const CString& gost,
                 const CString& viewName) const;
    bool GetDevice(DeviceToDraw& device, INewDeviceNotify* sink) const;
    void DrawOne(DeviceToDraw& device, INewDeviceNotify* sink) const;

    const CDeviceConstructHolder& m_constructions;
    double m_scale;
    const AcGeMatrix3d& m_matrix;
    const CDeviceOpt& m_deviceOptions;
    std::vector<DeviceToDraw> m_devices;
    bool m_addAttributes;
};
