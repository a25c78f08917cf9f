/*
 * Puts the points into a vertex set, triangulates it and turns each triangle into a face that gets
 * its layer and options before it enters model space. The ids collected on the way serve as the
 * list to erase when a later face cannot be added. The status bar meter is started before the loop
 * and restored on both ways out.
 */
#include "terrain/points/CmrByPoints.h"

#include <memory>

#include "platform/db/entities/Face.h"
#include "platform/ed/StatusBarProgress.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/Layers.h"
#include "plinth/database/SpaceEntities.h"
#include "terrain/delaunay/Delaunay.h"
#include "terrain/language/DtmLanguage.h"

namespace dtm {

namespace {

AcGePoint3d CornerOf(const triangle& t, int i) {
    const vertex& v = *t.GetVertex(i);
    return AcGePoint3d(v.GetX(), v.GetY(), v.GetZ());
}

std::unique_ptr<AcDbFace> FaceOf(const triangle& t, const CString& layer, const CEntOptItem& first,
                                 const CEntOptItem& second) {
    const AcGePoint3d c0 = CornerOf(t, 0), c1 = CornerOf(t, 1), c2 = CornerOf(t, 2);
    // A face takes four corners; repeating the third makes it a triangle.
    auto face = std::make_unique<AcDbFace>(c0, c1, c2, c2);
    cmnAcadDB::setEntityLayer(face.get(), layer, true);
    if (second.layer == layer) second.ApplyOptions(face.get());
    // Applied last, so where both records name this layer, `first` prevails in whatever both set.
    if (first.layer == layer) first.ApplyOptions(face.get());
    return face;
}

}  // namespace

bool BuildCMRByPoints(const CString& layer, const CEntOptItem& first, const CEntOptItem& second,
                      const AcArray<AcGePoint3d>& points, AcArray<AcDbObjectId>* faceIds) {
    vertexSet vertices;
    for (int i = 0; i < points.length(); ++i)
        vertices.insert(vertex(points[i].x, points[i].y, points[i].z));
    triangleSet triangles;
    Delaunay().Triangulate(vertices, triangles);

    const int count = static_cast<int>(triangles.size());
    acedSetStatusBarProgressMeter(languagePack::txtCollectCaption, 0, 100);
    AcArray<AcDbObjectId> added;
    int i = 0;
    for (const triangle& t : triangles) {
        std::unique_ptr<AcDbFace> face = FaceOf(t, layer, first, second);
        AcDbObjectId id;
        if (cmnAcadDB::addToModelSpace(face.get(), id) != Acad::eOk) {
            cmnAcadDB::EraseEntitys(added);
            acedRestoreStatusBar();
            return false;
        }
        // The drawing holds the face now, so the pointer must let go of it; after a failed add it
        // still deletes the face.
        face.release();
        added.append(id);
        // The loop body runs only when there is a triangle, so count is not zero here; four
        // triangles show 0, 25, 50 and 75.
        acedSetStatusBarProgressMeterPos(i * 100 / count);
        ++i;
    }
    if (faceIds != nullptr) *faceIds = added;
    acedRestoreStatusBar();
    return true;
}

}  // namespace dtm
