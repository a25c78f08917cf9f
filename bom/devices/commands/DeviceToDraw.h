#pragma once
// A device queued for the drawer: its parameters, where it stands, its anchors by name
// (the first two names in key order turn it) and the view it is drawn in.

#include <map>

#include "bom/tracing/devices/AbstructDevice.h"
#include "platform/ge/Point3d.h"

struct DeviceToDraw : public tracing::CAbstructDevice {
    // World coordinates.
    AcGePoint3d point;
    std::map<CString, AcGePoint3d> anchors;
    // Finds the instructions and names the block.
    CString name;
    // Empty: the device's "ГОСТ" parameter.
    CString gost;
    // The key in the drawing's device catalogue; empty when the parameters travel here.
    CString key;
    CString view;
    // The network data, kept as the device's own parameters.
    ParamMap specData;
    // Empty: the drawer's layer.
    CString layer;
    // The stretch along the device's first axis: a pipe as long as its true length in metres
    // still reaches its end in a plan whose heights are in metres and whose plan is not.
    double lengthScale = 1.0;
};
