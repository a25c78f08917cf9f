#pragma once
// What the START model of one network is gathered into before it is filled: numbered nodes
// with the device standing at each, and pipe pieces between node numbers.

#include <cstdint>

#include "bom/tracing/devices/AbstructDevice.h"
#include "bom/tracing/devices/CoverInfo.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "model/network/HeatingMainType.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Point3d.h"

namespace wl {

struct StartNodeRecord {
    int number = 0;      // its place in the node list plus one
    CString deviceName;  // the kind of the device at the node; empty for none
    CString shortName;   // the name START shows; empty for none
    AcGePoint3d position;
    tracing::CAbstructDevice device;
};

struct StartPipeRecord {
    AcGePoint3d start;
    AcGePoint3d end;
    int startNode = 0;  // 0 until a node is given
    int endNode = 0;
    tracing::PipeInfo pipe;
    tracing::CoverInfo cover;
    HeatingMainType::LAYING laying = HeatingMainType::kNoLaying;
    std::uint64_t sourceEdge = 0;  // the tracing graph's edge the piece comes from
};

}  // namespace wl
