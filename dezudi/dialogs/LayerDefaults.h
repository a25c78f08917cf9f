#pragma once
// New cellar records take their layers from the holder's layer settings: with at least two
// layers, in name order, the first goes to the frames and each further one to the lines and
// texts, so that with more than two the last one prevails.

#include <vector>

#include "options/layers/LayerOptConfig.h"
#include "options/records/EntOptItem.h"

void ApplyLayerDefaults(const CLayerOptMap& layers, const std::vector<CEntOptItem*>& frames,
                        const std::vector<CEntOptItem*>& others);
