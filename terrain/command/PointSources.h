#pragma once
// The point sources of a terrain model: marks from texts, polylines, blocks, points or a
// file, reviewed in the mark filter. Each is true when the user confirmed the review; the
// points then hold exactly the kept marks and `layer` the layer chosen for the model.
// Otherwise both stay as the caller gave them.

#include <vector>

#include "options/records/EntOptItem.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point3d.h"
#include "terrain/sources/FoundMark.h"

namespace dtm {

bool GetTextPntArray(CString& layer, AcArray<AcGePoint3d>& points, const CEntOptItem& first,
                     const CEntOptItem& second);
bool GetLinePntArray(CString& layer, AcArray<AcGePoint3d>& points, const CEntOptItem& first,
                     const CEntOptItem& second);
bool GetBlockPntArray(CString& layer, AcArray<AcGePoint3d>& points, const CEntOptItem& first,
                      const CEntOptItem& second);
bool Get3DPointPntArray(CString& layer, AcArray<AcGePoint3d>& points, const CEntOptItem& first,
                        const CEntOptItem& second);
bool GetFilePntArray(CString& layer, AcArray<AcGePoint3d>& points, const CEntOptItem& first,
                     const CEntOptItem& second);

// The user picks sample objects of the types, each adding its layer, then confirms the
// layers in the layer list; false when none was picked or none is chosen.
bool PickSourceLayers(const CString& prompt, const std::vector<CString>& types,
                      std::vector<CString>& chosen);

// The filter dialog over the marks; on OK the points are the kept marks' and true.
bool ReviewFoundMarks(AcArray<AcGePoint3d>& points, std::vector<FoundMark>& marks, CString& layer,
                      const CEntOptItem& first, const CEntOptItem& second);

}  // namespace dtm
