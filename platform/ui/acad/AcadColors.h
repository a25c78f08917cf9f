#pragma once
// The CAD program's colour index: 1 to 255 name colours of its standard table (0 is ByBlock
// and 256 ByLayer), and its colour dialog, answered through the interaction service.

#include "platform/ui/windows/WinTypes.h"

// The colour of an index of the standard table; black outside 1 to 255.
COLORREF acedGetRGB(int colorIndex);

// Shows the colour dialog on `colorIndex`; with OK the chosen index is written back. The
// dialog ("acedSetColorDialog") is answered with a control "color"; ByBlock (0) and ByLayer
// (256) only when metacolours are allowed, and the dialog stays open on a choice it refuses.
bool acedSetColorDialog(int& colorIndex, bool allowMetaColor, int currentLayerColor);
