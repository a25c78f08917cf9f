// The water-level and frozen-depth lines: the underground net line moved down by the level,
// tied to the frame by a mark on the frame that holds the line's handle.

#include <cmath>
#include <memory>

#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/driver/GraphicKeys.h"
#include "profile/driver/ProfDriver.h"

namespace {

// Ties a level's depth, line id and options to the mark on the frame, so drawing and loading share
// one path for both levels.
struct LevelKind {
    double CProfInfo::*depth;
    AcDbObjectId CProfView::*id;
    CPolyOptItem ProfOpt::*options;
    const wchar_t* frameMark;
};

const LevelKind& KindOf(bool frozen) {
    static const LevelKind kinds[] = {{&CProfInfo::waterLevel, &CProfView::waterLevelId,
                                       &ProfOpt::waterLineOpt, profile_keys::kWaterLevel},
                                      {&CProfInfo::frozenDepth, &CProfView::frozenDepthId,
                                       &ProfOpt::frozenDepthOpt, profile_keys::kFrozenDepth}};
    return kinds[frozen ? 1 : 0];
}

}  // namespace

bool CProfDriver::DrawWaterLevel() { return DrawLevel(false); }

bool CProfDriver::DrawFrozenDepth() { return DrawLevel(true); }

bool CProfDriver::LoadWaterLevel() { return LoadLevel(false); }

bool CProfDriver::LoadFrozenDepth() { return LoadLevel(true); }

// Creates the line if needed and then refills its vertices, so an existing line keeps its id and
// the frame's mark stays valid.
bool CProfDriver::DrawLevel(bool frozen) {
    CProfView* view = View();
    if (view == nullptr) return false;
    const LevelKind& kind = KindOf(frozen);
    CProfInfo& info = view->profInfo;
    AcDbObjectId& id = view->*kind.id;
    const double depth = info.*kind.depth;
    // A depth within 1e-6 of zero means no line. The erased line's id is kept, and the isErased
    // test below makes a new line when a depth is set again.
    if (std::fabs(depth) <= 1e-6) {
        if (!id.isNull()) {
            AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForWrite);
            if (line.openStatus() == Acad::eOk) line->erase();
        }
        return true;
    }
    if (id.isNull() || id.isErased()) {
        // The pointer owns the polyline until the database has taken it: a failed add frees it,
        // and release after success prevents a second delete.
        auto line = std::make_unique<AcDbPolyline>();
        if (cmnAcadDB::addToModelSpace(line.get(), id) != Acad::eOk) return false;
        line.release();
        MarkFrame(kind.frameMark, id.handle());
    }
    // A temporary polyline outside the database, freed here after its vertices are copied. The
    // sign turns a depth into a downward shift: depth 1.5 is passed as -1.5.
    const std::unique_ptr<AcDbPolyline> netLine(
        info.GetNetLine(0.0, info.GetProfLength(), true, -depth));
    if (netLine == nullptr) return false;
    AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) return false;
    CopyVertices(line.object(), netLine.get());
    (view->profOpt.*kind.options).ApplyOptions(line.object());
    return true;
}

bool CProfDriver::LoadLevel(bool frozen) {
    CProfView* view = View();
    if (view == nullptr) return false;
    const LevelKind& kind = KindOf(frozen);
    CProfInfo& info = view->profInfo;
    AcDbObjectId& id = view->*kind.id;
    // Cleared first so that a missing mark leads to a null id, which fails to open below, and not
    // to the line of an earlier load.
    id = AcDbObjectId::kNull;
    AcDbHandle handle;
    if (utlXData::checkEntity(view->getObjectId(), kind.frameMark, handle))
        acdbHostApplicationServices()->workingDatabase()->getAcDbObjectId(id, false, handle);
    AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return false;
    // The depth is recovered from the drawing: the line's mark at the base point becomes a point
    // at station 0, whose level is negated. A level of -1.5 gives depth 1.5, undoing the sign used
    // in DrawLevel.
    double mark = 0.0;
    if (!info.GetProfMark(line.object(), info.GetBasePoint(), mark)) return false;
    double depth = 0.0;
    if (!info.GetProfLevelWcs(info.GetProfilePoint(0.0, mark), depth)) return false;
    info.*kind.depth = -depth;
    return true;
}

bool CProfDriver::MarkFrame(const CString& application, const AcDbHandle& handle) {
    const CProfView* view = View();
    if (view == nullptr) return false;
    // While the graphics are stored the frame is already open for write and cannot be opened again
    // by id, so the mark goes through the open pointer. The id test keeps it off any other entity.
    if (openFrame != nullptr && openFrame->isWriteEnabled() &&
        openFrame->objectId() == view->getObjectId())
        return utlXData::markEntity(openFrame, application, handle);
    return utlXData::markEntity(view->getObjectId(), application, handle);
}

// The target must be open for write. Its old vertices are dropped first, and source bulges are not
// copied, so the result has straight segments only.
void CopyVertices(AcDbPolyline* target, const AcDbPolyline* source) {
    target->reset(false, 0);
    for (unsigned int i = 0; i < source->numVerts(); ++i) {
        AcGePoint2d point;
        source->getPointAt(i, point);
        target->addVertexAt(i, point, 0.0, -1.0, -1.0);
    }
}
