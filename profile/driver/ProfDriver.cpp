/*
 * Inserts and reads a profile's frame block, and writes the graphic codes on its entities. Draw
 * places the block at the view's base point and Load reads an existing one; both take the
 * profile's axes from the block's transform. Load then hands over to the base class, so the axes,
 * insertion point and name are known by that time. The object cache is held by pointer and must
 * outlive the driver.
 */
#include "profile/driver/ProfDriver.h"

#include <cwchar>

#include "common/text/Tokens.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/xdata/AppXdata.h"
#include "profile/info/ScaleText.h"

namespace {

constexpr int kGraphicCodeTag = 7500;

}  // namespace

CProfDriver::CProfDriver(int loadMode, const ObjectCache& objectCache)
    : CKestDriver(nullptr), loadMode(loadMode), objectCache(&objectCache) {}

// The copy works on the same object and cache and keeps what was read of the legacy cellars. The
// indexes of a run are not copied: until its own BeginLoads the copy takes candidates from the
// whole cache.
CProfDriver::CProfDriver(const CProfDriver& other)
    : CKestDriver(nullptr),
      loadMode(other.loadMode),
      objectCache(other.objectCache),
      readLegacyDezudi(other.readLegacyDezudi),
      legacyDezudiMap(other.legacyDezudiMap) {
    SetObject(other.GetObject());
}

bool CProfDriver::GetTransform(AcDbBlockReference* frame, CProfView* view) {
    if (frame == nullptr || view == nullptr) return false;
    // The first two rows of the inverse turn a world offset into distances along the frame's axes.
    // A frame turned by 90 degrees gives (0, 1) and (-1, 0); one scaled by 2 gives vectors of
    // length 0.5.
    const AcGeMatrix3d inverse = frame->blockTransform().inverse();
    view->profInfo.baseLineVec = AcGeVector2d(inverse(0, 0), inverse(0, 1));
    view->profInfo.ordinateVec = AcGeVector2d(inverse(1, 0), inverse(1, 1));
    return true;
}

bool CProfDriver::Draw() {
    CProfView* view = View();
    if (view == nullptr) return false;
    const AcGePoint2d& base = view->profInfo.GetBasePoint();
    AcDbObjectId id;
    if (!cmnAcadDB::createBlockRef(view->GetTemplatePath(), view->BlockName(),
                                   AcGePoint3d(base.x, base.y, 0.0), id))
        return false;
    // The view gets the id before the frame is reopened, so it refers to the new block even if
    // that opening fails.
    view->setObjectId(id);
    AcDbObjectPointer<AcDbBlockReference> frame(id, AcDb::kForWrite);
    if (frame.openStatus() != Acad::eOk) return false;
    return GetTransform(frame.object(), view);
}

bool CProfDriver::Load() {
    CProfView* view = View();
    if (view == nullptr) return false;
    {
        AcDbObjectPointer<AcDbBlockReference> frame(view->getObjectId(), AcDb::kForRead);
        if (frame.openStatus() != Acad::eOk || !GetTransform(frame.object(), view)) return false;
        const AcGePoint3d position = frame->position();
        view->SetInsertPosition(AcGePoint2d(position.x, position.y));
        if (!cmnAcadDB::GetAttributeText(frame.object(), view->profOpt.nameTag,
                                         view->profInfo.name))
            return false;
    }
    return CKestDriver::Load();
}

CString CProfDriver::GetScaleStr(const double& scale) {
    return profile_texts::ScaleRatioText(scale);
}

// "1:500" gives 0.002. Text without exactly two parts gives 0, as does a second number below 1e-6,
// which also avoids division by zero.
double CProfDriver::GetScaleDbl(const CString& text) {
    const std::vector<CString> parts = cmnCommonFuncs::TokenString(text, L":");
    if (parts.size() != 2) return 0.0;
    const double first = std::wcstod(parts[0].GetString(), nullptr);
    const double second = std::wcstod(parts[1].GetString(), nullptr);
    return second < 1e-6 ? 0.0 : first / second;
}

// Opens the entity itself, so a caller that already has it open for write must use the pointer
// overload.
bool MarkGraphicCode(const CProfView& view, const AcDbObjectId& id, int code) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
    return entity.openStatus() == Acad::eOk && MarkGraphicCode(view, entity.object(), code);
}

bool MarkGraphicCode(const CProfView& view, AcDbEntity* entity, int code) {
    if (entity == nullptr) return false;
    ArxDbgAppXdata xdata(view.GetXDataMark().GetString(), entity->database());
    xdata.setInteger(kGraphicCodeTag, code);
    return xdata.setXdata(entity) == Acad::eOk;
}
