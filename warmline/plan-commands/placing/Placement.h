#pragma once
// The commands that put the network's point objects onto the traces: a point on a trace, the
// kind's dialog on the new record, the object made, the next point, until the user stops.

namespace wl::plan {

void PlaceCharPoints();
void PlaceFixedSupports();
// 0 for U-shaped compensators, 1 for bellows.
void PlaceCompensators(int type);
void PlaceThermalUnits();
void PlaceSLSupports();
void PlacePumpPlants();
void PlaceConsumerPoints();
void PlaceSourcePoints();
void PlaceOverfalls();
void PlaceMarks();

void PCompensatorCommand();
void SCompensatorCommand();

}  // namespace wl::plan
