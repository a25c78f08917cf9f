#pragma once
// The network nodes' collections that the drawing session holds.

#include "warmline/plan-nodes/thermal/CameraCollection.h"
