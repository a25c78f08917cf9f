// Any bytes as each kind of binary line file: plan polylines, plan segment lines and 3D
// segment lines, read and, when they read, written back.

#include "fuzz/FuzzInput.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace {

template <class Line>
void Read(const uint8_t* data, size_t size) {
    const std::string file = kest::fuzz::WriteInput(data, size, "line.bin").string();
    Line line;
    if (line.LoadFrom(file.c_str())) line.StoreTo(file.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Read<kest::geometry::CPolyline>(data, size);
    Read<kest::geometry::CSegmentLine2d>(data, size);
    Read<kest::geometry::CSegmentLine3d>(data, size);
    return 0;
}
