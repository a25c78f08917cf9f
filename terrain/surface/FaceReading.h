#pragma once
// Reading the triangular 3D faces of a drawing's model space, and the layers that hold them.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Face.h"
#include "platform/ge/Matrix3d.h"
#include "terrain/surface/Surface.h"

namespace dtm {

using FacesByLayer = std::map<AcDbObjectId, std::vector<FaceTriangle>>;

// The three distinct corners of a face, each compared with the one before it in the face's
// own order; none for a face of four distinct corners or fewer than three.
std::optional<FaceTriangle> FaceCorners(const AcDbFace& face);

// The three-cornered faces of the model space, moved by the transform, by layer; none when
// the model space cannot be read.
std::optional<FacesByLayer> ReadFaces(AcDbDatabase* database, const AcGeMatrix3d& transform);

// Appends the faces to the first existing and the first design record of each layer's name.
void HandFacesToSurfaces(const FacesByLayer& faces, Surface& design, Surface& existing);

// The layers of the drawing in table order; none when the table cannot be read.
std::optional<std::vector<std::pair<AcDbObjectId, CString>>> LayerRecords(AcDbDatabase* database);
// The names of the layers that hold a 3D face in model space, sorted, each once; none when
// the layer table or the model space cannot be read.
std::optional<std::vector<CString>> FaceLayerNames(AcDbDatabase* database);

}  // namespace dtm
