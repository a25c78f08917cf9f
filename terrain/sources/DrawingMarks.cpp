/*
 * Selects objects of the drawing by type, layer, block or application and reads candidate marks
 * from them. The text, line and point collectors share ForEachOnLayers and hand it a visitor that
 * casts the object to its class and appends what it finds. Block references take two calls:
 * SelectBlockReferences gives the ids and CollectReferenceMarks reads them. Layer and block names
 * pass through Literal before they enter a filter. The collectors judge success by the growth of
 * `marks`, so entries already there do not count.
 */
#include "terrain/sources/DrawingMarks.h"

#include <memory>
#include <type_traits>

#include "common/text/NumberText.h"
#include "platform/db/entities/Attribute.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Point.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Polyline2d.h"
#include "platform/db/entities/Polyline3d.h"
#include "platform/db/entities/PolylineVertex.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/common/FilterChain.h"
#include "plinth/view/WholeDrawingSelection.h"
#include "terrain/sources/MarkLabel.h"

namespace dtm {

namespace {

// Every pattern character of the selection filter taken literally.
CString Literal(const CString& name) {
    // The filter matches names as wildcard patterns, where a backquote makes the next character
    // literal. Layer "AXIS#1" is sent as "AXIS`#1"; unescaped, the # would match a digit, and a
    // comma would split the name into two patterns.
    static const CString special = L"#@.*?~[]-,`";
    CString literal;
    for (int i = 0; i < name.GetLength(); ++i) {
        if (special.Find(name[i]) >= 0) literal += L'`';
        literal += name[i];
    }
    return literal;
}

// Calls `visit` with each object of the types on the layers that opens for read.
template <class Visit>
bool ForEachOnLayers(const std::vector<CString>& types, const std::vector<CString>& layers,
                     std::vector<FoundMark>& marks, Visit visit) {
    const size_t before = marks.size();
    for (const AcDbObjectId& id : ObjectsOnLayers(types, layers)) {
        const AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        // An object that does not open is passed over and the rest still count, whereas
        // CollectReferenceMarks stops at the first such reference.
        if (entity.openStatus() == Acad::eOk) visit(id, *entity);
    }
    return marks.size() > before;
}

// The vertices of these older polylines are database objects of their own, so each is opened by
// its id; one that does not open is left out. Every mark carries the id of the polyline, not of
// the vertex.
template <class Vertex, class Polyline>
void AppendVertices(const AcDbObjectId& id, const Polyline& polyline,
                    std::vector<FoundMark>& marks) {
    const std::unique_ptr<AcDbObjectIterator> walk(polyline.vertexIterator());
    for (walk->start(); !walk->done(); walk->step()) {
        const AcDbObjectPointer<Vertex> vertex(walk->objectId(), AcDb::kForRead);
        if (vertex.openStatus() != Acad::eOk) continue;
        // A 2D vertex stores its position in the polyline's own coordinate system, so the polyline
        // has to convert it to the world's. A 3D vertex already holds world coordinates.
        if constexpr (std::is_same_v<Vertex, AcDb2dVertex>)
            marks.push_back({id, polyline.vertexPosition(*vertex), CString()});
        else
            marks.push_back({id, vertex->position(), CString()});
    }
}

}  // namespace

AcDbObjectIdArray ObjectsOnLayers(const std::vector<CString>& types,
                                  const std::vector<CString>& layers) {
    FilterChain filter;
    // Group 0 holds the object type and group 8 the layer; an object has one of each, so several
    // values can only be alternatives.
    filter.addGroup(L"OR", 0, types);
    std::vector<CString> literal;
    for (const CString& layer : layers) literal.push_back(Literal(layer));
    filter.addGroup(L"OR", 8, literal);
    AcDbObjectIdArray ids;
    // Without a layer the search is skipped, so an empty list gives no objects instead of a search
    // with no layer condition.
    if (!layers.empty()) cmnAcadDB::SelectWholeDrawing(filter, ids);
    return ids;
}

// The mark's height is the number read from the label; the text object contributes only its x and
// y, and its own z is dropped.
bool CollectTextMarks(const std::vector<CString>& layers, std::vector<FoundMark>& marks) {
    return ForEachOnLayers({L"TEXT", L"MTEXT"}, layers, marks,
                           [&](const AcDbObjectId& id, const AcDbEntity& entity) {
                               double value = 0.0;
                               if (const auto* text = AcDbText::cast(&entity)) {
                                   CString label = text->textStringConst();
                                   label.Trim();
                                   const AcGePoint3d at = text->position();
                                   if (ReadMarkLabel(label, value))
                                       marks.push_back({id, {at.x, at.y, value}, label});
                               } else if (const auto* mtext = AcDbMText::cast(&entity)) {
                                   // The plain text comes without formatting codes. It is not
                                   // trimmed, so " 12.5" is turned down here, while the same label
                                   // in a TEXT object qualifies.
                                   const CString label = mtext->text().c_str();
                                   const AcGePoint3d at = mtext->location();
                                   if (ReadMarkLabel(label, value))
                                       marks.push_back({id, {at.x, at.y, value}, label});
                               }
                           });
}

// POLYLINE names 2D and 3D polylines and meshes alike, so the class decides how the vertices are
// read. A mesh matches none of the casts and adds nothing.
bool CollectLineMarks(const std::vector<CString>& layers, std::vector<FoundMark>& marks) {
    return ForEachOnLayers({L"LWPOLYLINE", L"POLYLINE"}, layers, marks,
                           [&](const AcDbObjectId& id, const AcDbEntity& entity) {
                               if (const auto* light = AcDbPolyline::cast(&entity)) {
                                   // Its vertices and elevation are of its own system, which a
                                   // survey's contour may have mirrored: the world's point is the
                                   // mark.
                                   for (unsigned int i = 0; i < light->numVerts(); ++i) {
                                       AcGePoint3d at;
                                       if (light->getPointAt(i, at) == Acad::eOk)
                                           marks.push_back({id, at, CString()});
                                   }
                               } else if (const auto* spatial = AcDb3dPolyline::cast(&entity)) {
                                   AppendVertices<AcDb3dPolylineVertex>(id, *spatial, marks);
                               } else if (const auto* plane = AcDb2dPolyline::cast(&entity)) {
                                   AppendVertices<AcDb2dVertex>(id, *plane, marks);
                               }
                           });
}

// A point has no label, so its own z is the mark and the layer name fills the text.
bool CollectPointMarks(const std::vector<CString>& layers, std::vector<FoundMark>& marks) {
    return ForEachOnLayers(
        {L"POINT"}, layers, marks, [&](const AcDbObjectId& id, const AcDbEntity& entity) {
            if (const auto* point = AcDbPoint::cast(&entity))
                marks.push_back({id, point->position(), CString(entity.layer().constPtr())});
        });
}

// Each condition is added only when it has a value, so an empty argument leaves that property
// free. Types are alternatives, but an object must carry the data of every listed application,
// hence the "AND" group.
bool SelectBlockReferences(const std::vector<CString>& types,
                           const std::vector<CString>& applications, const CString& layer,
                           const CString& block, AcDbObjectIdArray& ids) {
    FilterChain filter;
    if (!types.empty()) filter.addGroup(L"OR", 0, types);
    if (!applications.empty()) filter.addGroup(L"AND", 1001, applications);
    if (!layer.IsEmpty()) filter.add(8, Literal(layer));
    if (!block.IsEmpty()) filter.add(2, Literal(block));
    return cmnAcadDB::SelectWholeDrawing(filter, ids);
}

// When a reference cannot be opened, the marks appended from those before it stay in `marks`,
// although the result is false.
bool CollectReferenceMarks(const AcDbObjectIdArray& references, const CString& tag,
                           std::vector<FoundMark>& marks) {
    const size_t before = marks.size();
    for (const AcDbObjectId& id : references) {
        const AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        if (reference.openStatus() != Acad::eOk) return false;
        // The insertion point gives the plan position in attribute mode too; where the attribute's
        // text stands plays no part.
        const AcGePoint3d at = reference->position();
        bool tagged = false;
        const std::unique_ptr<AcDbObjectIterator> walk(reference->attributeIterator());
        for (walk->start(); !walk->done() && !tagged; walk->step()) {
            const auto* attribute = AcDbAttribute::cast(walk->entity());
            if (attribute == nullptr || tag != attribute->tagConst()) continue;
            // The first attribute with the tag settles the reference, even if its text is no mark:
            // with tag H and text "abc" the reference adds nothing.
            tagged = true;
            const CString label = attribute->textStringConst();
            double value = 0.0;
            if (ReadMarkLabel(label, value)) marks.push_back({id, {at.x, at.y, value}, label});
        }
        // Only an empty tag falls back to the insertion point. With a chosen tag, a reference that
        // lacks the attribute is skipped, so the two kinds of mark do not mix.
        if (!tagged && tag.IsEmpty())
            marks.push_back({id, at, cmnCommonFuncs::double2string(at.z, 4, 0.0, true, false)});
    }
    return marks.size() > before;
}

}  // namespace dtm
