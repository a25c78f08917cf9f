#pragma once
// Candidate marks taken from the objects of the working drawing, in the order the whole
// drawing's selection finds them. Each appends to `marks` and is true when it added any.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "terrain/sources/FoundMark.h"

namespace dtm {

// The whole drawing's objects of the types on any of the layers, whose names are taken
// literally; none for no layer.
AcDbObjectIdArray ObjectsOnLayers(const std::vector<CString>& types,
                                  const std::vector<CString>& layers);

// TEXT trimmed and MTEXT's plain text as it stands, when they read as a mark.
bool CollectTextMarks(const std::vector<CString>& layers, std::vector<FoundMark>& marks);
// One mark per vertex of LWPOLYLINE (at its elevation) and 2D and 3D POLYLINE.
bool CollectLineMarks(const std::vector<CString>& layers, std::vector<FoundMark>& marks);
// Each POINT with its layer name as text.
bool CollectPointMarks(const std::vector<CString>& layers, std::vector<FoundMark>& marks);

// The whole drawing's objects of the types with extended data of every application, on the
// layer and of the block (empty: any). Layer and block names are taken literally.
bool SelectBlockReferences(const std::vector<CString>& types,
                           const std::vector<CString>& applications, const CString& layer,
                           const CString& block, AcDbObjectIdArray& ids);
// Marks of block references: from the attribute of the tag when it reads as a mark, else,
// with an empty tag, the insertion point. False when a reference cannot be opened.
bool CollectReferenceMarks(const AcDbObjectIdArray& references, const CString& tag,
                           std::vector<FoundMark>& marks);

}  // namespace dtm
