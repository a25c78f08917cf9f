#pragma once
// The collections of the network's nodes on the route that the drawing session holds.

#include "warmline/plan-nodes/pump/PumpPlantCollection.h"
