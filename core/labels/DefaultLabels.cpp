// The default masked note and multiline text of a label: text height on paper in
// millimetres, drawn at the scale 1:N as height * 1000 / N drawing units.

#include <memory>

#include "core/labels/MTextManager.h"
#include "core/labels/NoteManager.h"
#include "options/records/MTextOptItem.h"
#include "plinth/common/EcsTransforms.h"

namespace {

constexpr double kDefaultNoteHeight = 2.5;
constexpr int kDefaultShelfIndex = 1;

// False for a scale that gives no height.
bool DrawingHeight(const CMTextOptItem& options, int scale, double& height) {
    if (scale <= 0) return false;
    height = options.height * 1000.0 / scale;
    return true;
}

}  // namespace

KestMaskTNote* CNoteManager::CreateDefaultNote(const CString& text, const AcGePoint2d& point,
                                               int scale, const CMTextOptItem& options,
                                               double distance) const {
    AcDbObjectId style;
    double height = 0.0;
    if (!options.GetTextStyleId(style) || !DrawingHeight(options, scale, height)) return nullptr;
    auto note = std::make_unique<KestMaskTNote>(text, point, false, false, style,
                                                kDefaultNoteHeight, kDefaultShelfIndex);
    options.ApplyOptions(note.get());
    note->setTextHeight(height);
    note->SetSimpleNote(true);

    // The leader keeps the note's own direction, turned into the user's coordinates.
    const double rotation = -cmnCommonFuncs::getHorizRotation();
    AcGeVector2d leader = (note->GetMidPoint() - point).normal() * distance;
    leader.rotateBy(rotation);
    const AcGePoint2d middle = point + leader;
    note->SetMidPoint(middle);
    note->SetLastPoint(middle + AcGeVector2d(1, 0).rotateBy(rotation));
    return note.release();
}

bool CNoteManager::UpdateDefaultNote(KestMaskTNote* note, const CString& text,
                                     const AcGePoint2d& point, int scale,
                                     const CMTextOptItem& options) const {
    if (note == nullptr) return true;
    double height = 0.0;
    if (!DrawingHeight(options, scale, height)) return false;
    note->setContents(text);
    note->SetFirstPoint(point);
    options.ApplyOptions(note);
    note->setTextHeight(height);
    return true;
}

AcDbMText* CMTextManager::CreateDefaultMText(const CString& text, const AcGePoint2d& location,
                                             int scale, const CMTextOptItem& options) const {
    double height = 0.0;
    if (!DrawingHeight(options, scale, height)) return nullptr;
    auto mtext = std::make_unique<AcDbMText>();
    const bool made = options.ApplyOptions(mtext.get()) && mtext->setContents(text) == Acad::eOk &&
                      mtext->setTextHeight(height) == Acad::eOk &&
                      mtext->setNormal(AcGeVector3d::kZAxis) == Acad::eOk &&
                      mtext->setLocation(AcGePoint3d(location.x, location.y, 0)) == Acad::eOk;
    return made ? mtext.release() : nullptr;
}

bool CMTextManager::UpdateDefaultMText(AcDbMText* mtext, const CString& text,
                                       const AcGePoint2d& location, int scale,
                                       const CMTextOptItem& options) const {
    if (mtext == nullptr) return true;
    double height = 0.0;
    if (!DrawingHeight(options, scale, height)) return false;
    mtext->setContents(text);
    mtext->setLocation(AcGePoint3d(location.x, location.y, 0));
    options.ApplyOptions(mtext);
    mtext->setTextHeight(height);
    mtext->setRotation(0);
    return true;
}
