// Any bytes as each kind of binary line file: plan polylines, plan segment lines, 3D
// segment lines and composite 3D curves, read and, when they read, written back.

#include "fuzz/FuzzInput.h"
#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace {

template <class Line>
void Read(const std::string& file) {
    Line line;
    if (line.LoadFrom(file.c_str())) line.StoreTo((file + ".out").c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = kest::fuzz::WriteInput(data, size, "line.bin").string();
    Read<kest::geometry::CPolyline>(file);
    Read<kest::geometry::CSegmentLine2d>(file);
    Read<kest::geometry::CSegmentLine3d>(file);
    Read<kest::geometry::CCompositCurve3d>(file);
    return 0;
}
