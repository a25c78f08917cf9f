#pragma once
// The legend of the network's layings drawn on the plan: a row per laying in use, a sample of
// its line with the support symbols of an overground laying and its name, under a title
// centred over all of it. Rows run along the current UCS.

#include <vector>

#include "model/network/HeatMainSegment.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "platform/db/entities/MText.h"
#include "platform/ge/Extents.h"
#include "platform/ge/Point3d.h"

namespace wl::plan {

// Draws the table with its title at the world point, a row per laying of the segments in their
// order (sorted by laying). An entity that cannot be added is left out and the rest is drawn;
// false tells that one was.
bool DrawExplication(const AcGePoint3d& insertion, const std::vector<CHeatMainSegment>& segments);

// A two-vertex polyline between UCS points on the layer configuration of its options; the box
// grows by its UCS extents.
bool DrawExplicationLine(const AcGePoint3d& start, const AcGePoint3d& end, CPolyOptItem options,
                         AcDbExtents& extents);
// A text at the world point along the UCS X axis, scaled to the drawing; false without a
// drawing session. The box grows by its UCS extents.
bool DrawExplicationText(const AcGePoint3d& insertion, CMTextOptItem options,
                         AcDbMText::AttachmentPoint attachment, const CString& contents,
                         AcDbExtents& extents);
// The support symbols of an overground laying along the sample line from the UCS point; true
// for a laying without any.
bool DrawLayingSymbols(HeatingMainType::LAYING laying, const AcGePoint3d& start);
// `count` references of the support template's block spread evenly over the sample line; false
// at the first that cannot be made.
bool InsertSymbolBlocks(const AcGePoint3d& start, const CString& blockName, int count);
// True when the laying is listed already; otherwise lists it.
bool MarkLayingDrawn(HeatingMainType::LAYING laying, std::vector<HeatingMainType::LAYING>& drawn);

}  // namespace wl::plan
