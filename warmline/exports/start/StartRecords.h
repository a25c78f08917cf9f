#pragma once
// What the START model of one network is gathered into before it is filled: numbered nodes
// with the device standing at each, and pipe pieces between node numbers.

#include <cstddef>
#include <cstdint>

#include "bom/tracing/devices/AbstructDevice.h"
#include "bom/tracing/devices/CoverInfo.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "bom/tracing/devices/SharedText.h"
#include "model/network/HeatingMainType.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Point3d.h"

namespace wl {

// The record pointed at, or an empty one of its class for none.
template <class Record>
const Record& RecordOrNone(const Record* record) {
    static const Record none;
    return record != nullptr ? *record : none;
}

struct StartNodeRecord {
    StartNodeRecord();

    // The device at the node; an empty record for none.
    const tracing::CAbstructDevice& Device() const { return RecordOrNone(device); }

    int number = 0;  // its place in the node list plus one
    // A support at a pipe's end stands on the node there: the number of that node, whose
    // element it is written at; 0 for a node of its own.
    int standsOn = 0;
    // The kind of the device at the node, shared with the device's record; empty for none.
    tracing::SharedText deviceName;
    CString shortName;  // the name START shows; empty for none
    AcGePoint3d position;
    // Read where it lies, in the tracing graph or the builder, not copied: the builder makes
    // records by the thousand, and the fill only reads their devices. None for no device.
    const tracing::CAbstructDevice* device = nullptr;
};

struct StartPipeRecord {
    StartPipeRecord();

    // The pipe and the cover of the edge the piece comes from; empty records for none.
    const tracing::PipeInfo& Pipe() const { return RecordOrNone(pipe); }
    const tracing::CoverInfo& Cover() const { return RecordOrNone(cover); }

    AcGePoint3d start;
    AcGePoint3d end;
    int startNode = 0;  // 0 until a node is given
    int endNode = 0;
    // Read where they lie, in the tracing graph's edge, not copied: a piece split off a pipe
    // takes the same two, and the fill only reads them.
    const tracing::PipeInfo* pipe = nullptr;
    const tracing::CoverInfo* cover = nullptr;
    HeatingMainType::LAYING laying = HeatingMainType::kNoLaying;
    std::uint64_t sourceEdge = 0;  // the tracing graph's edge the piece comes from
    // The pipe gathered that the piece is, or was split off: the pieces of one pipe share its
    // records and laying.
    std::size_t gathered = 0;
};

// The end of a pipe that a point stands over in plan, and how far it stands above or below it.
struct StartPipeEnd {
    const StartPipeRecord* pipe = nullptr;  // none: at neither end
    bool atStart = false;
    double height = 0.0;
};

// Defined outside the struct, so that a record made empty in place is not zeroed whole before its
// members, each of which sets itself, are made: the builder makes records by the thousand.
inline StartNodeRecord::StartNodeRecord() = default;
inline StartPipeRecord::StartPipeRecord() = default;

}  // namespace wl
