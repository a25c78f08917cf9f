#pragma once
// The terrain creation command: a point source chosen by keyword, its marks reviewed, the
// chosen layer made from its record when it is one of the two surfaces', and the model
// drawn. `first` holds the options of the existing surface's faces, `second` the design's.

#include "options/records/EntOptItem.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point3d.h"

namespace dtm {

void BuildDTMCommand(const CEntOptItem& first, const CEntOptItem& second);

// 0 for the triangles' word, 1 to 5 for text, line, block, point and file, -1 for another
// word, compared exactly with the words of the current language.
int GetSourceKind(const CString& keyword);

// Runs the source of the keyword's kind 1 to 5; the kind.
int GetPointsByKeyword(const CString& keyword, const CEntOptItem& first, const CEntOptItem& second,
                       AcArray<AcGePoint3d>& points, CString& layer);

// Asks for the source with the list that offers the triangles too; -1 when cancelled.
int GetDTMPoints(const CEntOptItem& first, const CEntOptItem& second, AcArray<AcGePoint3d>& points,
                 CString& layer);

}  // namespace dtm
