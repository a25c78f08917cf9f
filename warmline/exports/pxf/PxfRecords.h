#pragma once
// The PXF record of each element kind, filled from the element's nodes and device
// parameters; plan coordinates are multiplied by the plan's scale denominator, heights
// (marks in metres) written in millimetres.

#include <span>

#include "platform/ge/Point3d.h"

namespace pxf {
class CPXFModel;
}

namespace wl {

class CWLDraft;
struct PxfElement;
struct PxfNode;

// The drawing's 1:N as N; 0 without a drawing.
double PlanScale(const CWLDraft* draft);
// Appends each element's record to the vector of its kind, in the elements' order; an element
// of another kind, or with fewer nodes than its kind needs, gives none. The elements' nodes
// lie in `nodes`.
void AppendRecords(std::span<const PxfElement> elements, std::span<const PxfNode> nodes,
                   double scale, pxf::CPXFModel& model);
// A record's end back in the drawing: X and Y over the scale denominator, Z in metres.
AcGePoint3d DrawingPoint(double x, double y, double z, double scale);

}  // namespace wl
