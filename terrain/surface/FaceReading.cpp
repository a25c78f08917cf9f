/*
 * Turns the 3D faces of a drawing's model space into triangles keyed by layer id, and hands them
 * to surfaces, whose records go by layer name. One walk over the model space serves both ReadFaces
 * and FaceLayerNames, each passing its own callback. ReadFaces opens no layer; HandFacesToSurfaces
 * looks up each id once and appends the faces to the matching records. Results are optional so
 * that a failed read differs from a drawing without faces.
 */
#include "terrain/surface/FaceReading.h"

#include <memory>
#include <set>

#include "platform/db/entities/Face.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/LayerTable.h"

namespace dtm {

namespace {

// Measured in the face's own drawing, before any transform; height counts too.
constexpr double kSameCorner = 1e-9;

struct CStringLess {
    bool operator()(const CString& a, const CString& b) const { return a.Compare(b) < 0; }
};

std::optional<CString> LayerName(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    if (layer.openStatus() != Acad::eOk) return std::nullopt;
    AcString name;
    if (layer->getName(name) != Acad::eOk) return std::nullopt;
    return CString(name.kwszPtr());
}

// Calls `visit` with each entity of the model space that opens as a 3D face; false when the
// model space cannot be walked.
template <class Visit>
bool ForEachModelSpaceFace(AcDbDatabase* database, Visit visit) {
    if (database == nullptr) return false;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) return false;
    AcDbBlockTableRecordIterator* raw = nullptr;
    if (space->newIterator(raw) != Acad::eOk) return false;
    const std::unique_ptr<AcDbBlockTableRecordIterator> iterator(raw);
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId id;
        // An entity whose id cannot be had is skipped and does not make the walk fail.
        if (iterator->getEntityId(id) != Acad::eOk) continue;
        AcDbObjectPointer<AcDbFace> face(id, AcDb::kForRead);
        if (face.openStatus() == Acad::eOk) visit(*face.object());
    }
    return true;
}

}  // namespace

std::optional<FaceTriangle> FaceCorners(const AcDbFace& face) {
    AcGePoint3d corners[4];
    for (Adesk::UInt16 i = 0; i < 4; ++i)
        if (face.getVertexAt(i, corners[i]) != Acad::eOk) return std::nullopt;
    std::vector<AcGePoint3d> kept{corners[0]};
    // A triangle stored as A, B, C, C keeps three corners, while A, A, B, B keeps two and gives
    // none.
    for (int i = 1; i < 4; ++i)
        if (corners[i].distanceTo(corners[i - 1]) > kSameCorner) kept.push_back(corners[i]);
    if (kept.size() != 3) return std::nullopt;
    return FaceTriangle{{kept[0], kept[1], kept[2]}};
}

std::optional<FacesByLayer> ReadFaces(AcDbDatabase* database, const AcGeMatrix3d& transform) {
    FacesByLayer faces;
    const bool read = ForEachModelSpaceFace(database, [&](const AcDbFace& face) {
        std::optional<FaceTriangle> triangle = FaceCorners(face);
        if (!triangle) return;
        // Corners are merged before the move, so a scaling transform does not change which of them
        // coincide.
        for (AcGePoint3d& corner : triangle->corners) corner.transformBy(transform);
        faces[face.layerId()].push_back(*triangle);
    });
    if (!read) return std::nullopt;
    return faces;
}

void HandFacesToSurfaces(const FacesByLayer& faces, Surface& design, Surface& existing) {
    for (const auto& [layerId, layerFaces] : faces) {
        if (!layerId.isValid()) continue;
        const std::optional<CString> name = LayerName(layerId);
        if (!name) continue;
        for (Surface* surface : {&existing, &design})
            for (SurfaceLayer& layer : *surface)
                if (layer.name == *name) {
                    // The face count grows, so a grid built earlier no longer serves and the layer
                    // is scanned whole until it is indexed again.
                    layer.faces.insert(layer.faces.end(), layerFaces.begin(), layerFaces.end());
                    // Leaves the inner loop only: later records of the same name get nothing, but
                    // the other surface is still searched.
                    break;
                }
    }
}

std::optional<std::vector<std::pair<AcDbObjectId, CString>>> LayerRecords(AcDbDatabase* database) {
    if (database == nullptr) return std::nullopt;
    AcDbLayerTable* table = nullptr;
    if (database->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return std::nullopt;
    AcDbObjectPointer<AcDbLayerTable> held;
    // The open table passes to the pointer, which closes it on each return below.
    held.acquire(table);
    AcDbLayerTableIterator* raw = nullptr;
    if (held->newIterator(raw) != Acad::eOk) return std::nullopt;
    const std::unique_ptr<AcDbLayerTableIterator> iterator(raw);
    std::vector<std::pair<AcDbObjectId, CString>> records;
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId id;
        // A missing id fails the whole list, whereas a layer whose name cannot be read is just
        // left out.
        if (iterator->getRecordId(id) != Acad::eOk) return std::nullopt;
        if (const std::optional<CString> name = LayerName(id)) records.emplace_back(id, *name);
    }
    return records;
}

std::optional<std::vector<CString>> FaceLayerNames(AcDbDatabase* database) {
    const auto records = LayerRecords(database);
    if (!records) return std::nullopt;
    // Names are fetched once per layer here, not once per face.
    const std::map<AcDbObjectId, CString> layers(records->begin(), records->end());
    std::set<CString, CStringLess> names;
    const bool read = ForEachModelSpaceFace(database, [&](const AcDbFace& face) {
        if (const auto found = layers.find(face.layerId()); found != layers.end())
            names.insert(found->second);
    });
    if (!read) return std::nullopt;
    return std::vector<CString>(names.begin(), names.end());
}

}  // namespace dtm
