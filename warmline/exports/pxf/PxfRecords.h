#pragma once
// The PXF record of each element kind, filled from the element's nodes and device
// parameters; coordinates are multiplied by the plan's scale denominator.

namespace pxf {
class CPXFModel;
}

namespace wl {

class CWLDraft;
struct PxfElement;

// The drawing's 1:N as N; 0 without a drawing.
double PlanScale(const CWLDraft* draft);
// Appends the element's record to the vector of its kind; an element of another kind, or
// with fewer nodes than its kind needs, gives none.
void AppendRecord(const PxfElement& element, double scale, pxf::CPXFModel& model);

}  // namespace wl
