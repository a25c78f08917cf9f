#pragma once
// Anchor pairs: an attachment point (even position) and the direction point after it.

#include <optional>

#include "bom/shared/ParamMap.h"
#include "platform/ge/Array.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point3d.h"

class CArmature;

namespace spec::devices {

// The position of the attachment point nearest to the point, among those with a direction
// point after them; of equally near ones the first. None without such a point.
std::optional<int> NearestAttachment(const AcArray<AcGePoint3d>& anchors, const AcGePoint3d& point);

// Appends the device's pair whose attachment point, in the world, is nearest to the world
// point (in block coordinates) and gives the device's block transform; nothing without a pair.
void GetNearestAnchorPair(const CArmature& device, const AcGePoint3d& point,
                          AcArray<AcGePoint3d>& pair, AcGeMatrix3d& transform);

}  // namespace spec::devices

// Appends the pair nearest to the point among the anchors the instruction gives for the
// parameters, drawing nothing; false when it gives none. The anchors are not cleared first.
bool GetNearestAnchor(const ParamMap& parameters, const CString& instruction,
                      const AcGePoint3d& point, AcArray<AcGePoint3d>& anchors);
