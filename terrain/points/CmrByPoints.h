#pragma once
// A terrain surface drawn from surveyed points: their plan Delaunay triangulation as 3D
// faces on one layer.

#include "options/records/EntOptItem.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point3d.h"

namespace dtm {

// One face per triangle in the working drawing's model space, on `layer` (made plottable
// when missing), with the options of the record of that layer: `second` (the design
// surface's) first, then `first` (the existing surface's). Of points sharing a plan
// position the first counts. When a face cannot be added, every face of the run is erased
// and the result is false; on success `faceIds`, when given, holds the faces in order.
bool BuildCMRByPoints(const CString& layer, const CEntOptItem& first, const CEntOptItem& second,
                      const AcArray<AcGePoint3d>& points, AcArray<AcDbObjectId>* faceIds);

}  // namespace dtm
