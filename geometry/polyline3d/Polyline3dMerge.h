#pragma once
// Merging of several height profiles measured along one plan line into one 3D polyline.

#include <vector>

#include "geometry/core/DistMark.h"
#include "geometry/polyline3d/Polyline3d.h"

namespace kest::geometry {

class ILineServices;

using DistMarkSet = std::vector<DistMark>;

// Stretch by stretch the highest covering profile; ties keep the earlier one. A stretch no
// profile covers is bridged straight. Profiles are taken in ascending distance order as given
// (two marks at one distance are a vertical step); they are not sorted. False for no profiles,
// when out holds marks that do not fit the line (out unchanged) and when merged marks do not fit
// it (out then has the line and its old marks).
bool JoinDistMarkUpper(const std::vector<DistMarkSet>& profiles, const ILineServices& line,
                       CPolyline3d& out);
// As JoinDistMarkUpper, but the first covering profile in list order wins.
bool JoinDistMarkByProirity(const std::vector<DistMarkSet>& profiles, const ILineServices& line,
                            CPolyline3d& out);

}  // namespace kest::geometry
