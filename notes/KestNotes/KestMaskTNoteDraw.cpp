// How a masked note draws itself: mask, leader, arrow, shelf, frame and cell texts.

#include <vector>

#include "notes/KestNotes/KestMaskTNote.h"
#include "notes/KestNotes/NoteLayout.h"
#include "platform/gi/WorldDraw.h"

namespace {

// Lifts plane points to the note's elevation, keeping their order; an empty list stays empty.
std::vector<AcGePoint3d> At(const std::vector<AcGePoint2d>& points, double elevation) {
    std::vector<AcGePoint3d> placed;
    for (const AcGePoint2d& point : points) placed.emplace_back(point.x, point.y, elevation);
    return placed;
}

// The line is not closed by itself, so a closed outline has to repeat its first point, as the
// frame's does.
void DrawPolyline(AcGiWorldDraw* draw, const std::vector<AcGePoint2d>& points, double elevation) {
    const std::vector<AcGePoint3d> placed = At(points, elevation);
    draw->geometry().polyline(static_cast<Adesk::UInt32>(placed.size()), placed.data());
}

// Sets the fill type for one polygon and then puts the former one back, so that later primitives
// are drawn as before.
void DrawFilled(AcGiWorldDraw* draw, const std::vector<AcGePoint2d>& points, double elevation) {
    const std::vector<AcGePoint3d> placed = At(points, elevation);
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    const AcGiFillType before = traits.fillType();
    traits.setFillType(kAcGiFillAlways);
    draw->geometry().polygon(static_cast<Adesk::UInt32>(placed.size()), placed.data());
    traits.setFillType(before);
}

}  // namespace

// Gathers the note's state into a NoteShape and lays it out afresh on each call. Drawing and
// extents both come through here, so they agree on where the parts lie.
kest::notes::NoteLayout KestMaskTNote::Layout() const {
    kest::notes::NoteShape shape;
    shape.first = m_first;
    // Left unset when the point is off, which makes both leader and arrow go straight for the
    // middle point.
    if (m_additionalOn) shape.additional = m_additional;
    shape.mid = m_mid;
    shape.last = m_last;
    shape.arrow = m_drawArrow;
    shape.arrowLength = m_arrowLength;
    shape.border = m_drawBorder;
    shape.simple = m_simpleNote;
    shape.shelfIndex = m_shelfIndex;
    shape.height = Height();
    // Starts at 1.0, a mask without margin, in case the getter reports no factor.
    double maskScale = 1.0;
    getBackgroundScaleFactor(maskScale);
    if (backgroundFillOn()) shape.mask = maskScale;
    return kest::notes::LayOutNote(shape, kest::notes::NoteTable(contentsConst()));
}

// Leader, shelf and frame belong to the note as much as its text does: picks and zooms
// find it by them too.
Acad::ErrorStatus KestMaskTNote::subGetGeomExtents(AcDbExtents& extents) const {
    // The base text's box is the start; the note's own parts can only enlarge it.
    if (const Acad::ErrorStatus es = AcDbMText::subGetGeomExtents(extents); es != Acad::eOk)
        return es;
    const kest::notes::NoteLayout layout = Layout();
    const double elevation = location().z;
    const auto add = [&](const std::vector<AcGePoint2d>& points) {
        for (const AcGePoint3d& point : At(points, elevation)) extents.addPoint(point);
    };
    // Parts the note does not have are empty lists and add nothing.
    add(layout.leader);
    add(layout.arrow);
    add(layout.shelf);
    add(layout.mask);
    for (const std::vector<AcGePoint2d>& line : layout.frame) add(line);
    return Acad::eOk;
}

// Paints from back to front: the mask goes first, since drawn later it would cover the lines and
// texts. The base class's drawing is not called; the texts are placed cell by cell from the
// layout, so that they stand in its columns.
Adesk::Boolean KestMaskTNote::subWorldDraw(AcGiWorldDraw* draw) {
    if (draw == nullptr) return Adesk::kFalse;
    const kest::notes::NoteLayout layout = Layout();

    const double elevation = location().z;
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    // Kept because the mask changes the current colour, and the leader, frame and texts must be
    // drawn in the note's own.
    const Adesk::UInt16 color = traits.color();
    if (!layout.mask.empty()) {
        // With the window's colour the mask takes colour 0, which the session paints as the
        // background of the space drawn into.
        AcCmColor fill;
        getBackgroundFillColor(fill);
        traits.setColor(useBackgroundColorOn() ? 0 : fill.colorIndex());
        DrawFilled(draw, layout.mask, elevation);
        traits.setColor(color);
    }
    DrawPolyline(draw, layout.leader, elevation);
    // Skipped when empty, since a polygon needs its corners; leader and shelf have at least two
    // points each.
    if (!layout.arrow.empty()) DrawFilled(draw, layout.arrow, elevation);
    DrawPolyline(draw, layout.shelf, elevation);
    for (const std::vector<AcGePoint2d>& line : layout.frame) DrawPolyline(draw, line, elevation);
    // Uses the same Height() the layout measured the columns with, so the texts fit them.
    for (const kest::notes::NoteCellText& cell : layout.texts)
        draw->geometry().text(AcGePoint3d(cell.position.x, cell.position.y, elevation),
                              AcGeVector3d::kZAxis,
                              AcGeVector3d(cell.direction.x, cell.direction.y, 0.0), Height(), 1.0,
                              0.0, cell.text.c_str());
    // True tells the graphics system that the drawing is complete and needs no pass per viewport.
    return Adesk::kTrue;
}
