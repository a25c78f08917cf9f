#pragma once
// Where devices stand in the network: at a point, along a stretch, or lying on a section (a
// support, a casing). The key names the device in the drawing's device catalogue; the
// parameters serve when the key finds nothing there.

#include <map>

#include "bom/tracing/devices/AbstructDevice.h"
#include "bom/tracing/devices/LazyMap.h"
#include "bom/tracing/devices/SharedText.h"
#include "platform/ge/Point3d.h"

namespace tracing {

using NamedPoints = std::map<CString, AcGePoint3d>;

struct GDevice {
    CString name;  // the device kind
    CString key;
    int count = 1;  // the fitting selection keeps an insulation's surface here
    ParamMap params;
};

struct PointDevice : GDevice {
    PointDevice() = default;
    explicit PointDevice(const GDevice& device) : GDevice(device) {}

    bool operator==(const CString& kindName) const { return name == kindName; }

    AcGePoint3d pos;
    NamedPoints points;  // the connection points "D1", "D2", "D3"
};

struct LineDevice : GDevice {
    AcGePoint3d start;
    AcGePoint3d end;
};

struct DeviceOnNet {
    DeviceOnNet() = default;
    // The device's kind and parameters, lying at the position as the given type.
    DeviceOnNet(const CAbstructDevice& device, const CString& type, const AcGePoint3d& position);

    // A casing: a stretch of pipe of the given length between its start and end.
    void CreateCase(const ParamMap& parameters, const AcGePoint3d& position,
                    const AcGePoint3d& start, const AcGePoint3d& end, double length);

    AcGePoint3d pos;
    LazyMap<CString, AcGePoint3d> points;  // a casing's "Начало" and "Конец"
    CAbstructDevice device;
    LazyMap<CString, CString> values;  // a casing's "Длинна"
    // Shared with the copies: a support's kind and type are one text with its record's name.
    SharedText type;  // "Опора", "Неподвижная опора", "Футляр"
    SharedText name;  // the device kind
};

}  // namespace tracing
