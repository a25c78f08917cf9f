// Storing a profile's graphics with the frame, reading them back on the first load of a
// view, erasing them with it, and attaching the cellar under the profile.

#include "platform/db/objects/ObjectPointer.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/database/Erasing.h"
#include "plinth/xdata/HandleText.h"
#include "profile/driver/ProfDriver.h"
#include "profile/splitter/EarthLineSplitter.h"

namespace {

// The result of the lookup is dropped, so callers see only the text and cannot tell a failed
// lookup from it.
CString AddData(const CProfView& view, const wchar_t* key) {
    CString value;
    view.GetAddData(key, value);
    return value;
}

// Keeps the frame the graphic core holds open for as long as the graphics are stored.
class OpenFrameScope {
public:
    OpenFrameScope(AcDbEntity*& slot, AcDbEntity* frame) : slot(slot) { slot = frame; }
    OpenFrameScope(const OpenFrameScope&) = delete;
    OpenFrameScope& operator=(const OpenFrameScope&) = delete;
    // Runs on every return path, so a failed store cannot leave MarkFrame a pointer to a frame
    // that is no longer open.
    ~OpenFrameScope() { slot = nullptr; }

private:
    AcDbEntity*& slot;
};

}  // namespace

// The line ids are first gathered into the view's own list, so that one erase covers them together
// with the ordinates and other additions. The horizon note and the cellar are removed by their own
// calls, and the base class, which gives the result, comes last.
bool CProfDriver::Erase() {
    CProfView* view = View();
    if (view == nullptr) return false;
    view->appendAdditionId(view->redLineIds);
    view->appendAdditionId(view->blackLineIds);
    view->appendAdditionId(view->scaleRuleIds);
    view->appendAdditionId(view->waterLevelId);
    view->appendAdditionId(view->frozenDepthId);
    cmnAcadDB::EraseEntitys(view->getObjectIdArray());
    DeleteNote(view->GetHorizonNoteId());
    if (CDezudi* cellar = view->GetDezudi()) cellar->Delete();
    return CKestDriver::Erase();
}

bool CProfDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap&) {
    CProfView* view = View();
    if (view == nullptr) return false;
    // Must be in place before the level lines are drawn: MarkFrame writes to the frame through
    // this pointer while the core holds it open.
    const OpenFrameScope frameScope(openFrame, entity);
    // The rule is drawn afresh at each store. Without the new empty list the erased ids would stay
    // beside the new ones.
    cmnAcadDB::EraseEntitys(view->scaleRuleIds);
    view->scaleRuleIds = AcDbObjectIdArray(0, 8);
    if (view->profInfo.GetShowRule() && !DrawScaleLine(view)) return false;
    if (!DrawGroundLines(false) || !DrawGroundLines(true)) return false;
    // The order matters: the splitter works on the drawn red and black lines, which
    // DrawGroundLines has just rebuilt, and the level lines that follow are taken from the net
    // line.
    SplitNetLines(*view);
    if (!DrawWaterLevel() || !DrawFrozenDepth()) return false;
    return StoreDezudi(*view);
}

bool CProfDriver::SerializeGraphicLoad(AcDbEntity*, CoreMap&) {
    CProfView* view = View();
    if (view == nullptr) return false;
    // A base point at the origin stands for a view not read yet. Once it is set to another place,
    // later loads skip this block and keep the lines in memory.
    if (view->profInfo.basePoint.isEqualTo(AcGePoint2d::kOrigin)) {
        // Comes first because it sets the axes and base point by which the vertices read next are
        // turned into stations and marks.
        if (!ReadFrame(*view)) return false;
        LoadGroundLines(view->redLineIds, true);
        LoadGroundLines(view->blackLineIds, false);
        AcGePoint2dArray ordinates;
        // Called for the ids it adds to the view; the stations are not needed here.
        LoadOrdinates(ordinates);
        LoadScaleLine();
        // The results are ignored on purpose of loading: a frame without a level line makes
        // LoadLevel return false, yet the view loads.
        LoadWaterLevel();
        LoadFrozenDepth();
        SplitNetLines(*view);
    }
    LoadDezudi(*view);
    view->profInfo.basePoint = view->GetInsertPosition();
    return true;
}

bool CProfDriver::ReadFrame(CProfView& view) {
    AcDbObjectPointer<AcDbBlockReference> frame(view.getObjectId(), AcDb::kForRead);
    if (frame.openStatus() != Acad::eOk || !GetTransform(frame.object(), &view)) return false;
    const AcGePoint3d position = frame->position();
    view.profInfo.basePoint = AcGePoint2d(position.x, position.y);
    return cmnAcadDB::GetAttributeText(frame.object(), view.profOpt.nameTag, view.profInfo.name);
}

void CProfDriver::SplitNetLines(CProfView& view) const {
    CProfInfo& info = view.profInfo;
    CEarthLineSplitter splitter(info, view.profOpt, info.drawnRedLines, info.drawnBlackLines);
    splitter.GetNetLine(info.undergroundNetLine, true);
    splitter.GetNetLine(info.overgroundNetLine, false);
}

// A view without a cellar counts as stored. Otherwise the geometry is set first, because Store
// itself is given only the frame's handle.
bool CProfDriver::StoreDezudi(CProfView& view) {
    CDezudi* cellar = view.GetDezudi();
    if (cellar == nullptr) return true;
    const CProfInfo& info = view.profInfo;
    cellar->SetBasePnt(info.GetBasePoint(), true);
    cellar->SetDirectX(info.GetBaseLineVec());
    cellar->SetScale(info.GetHorScale());
    cellar->SetLength(info.GetProfLength());
    cellar->SetShowDezudiHead(info.GetShowDezudiHead());
    cellar->SetShowDezudiUnion(info.GetShowDezudiUnion());
    cellar->SetFreezedParts(AddData(view, L"Dezudi_freezed"));
    return cellar->Store(utlXData::handleToStr(view.getHandle()));
}

// Calling this again replaces the indexes, which is how a later run gets a new reading of the
// cache.
void CProfDriver::BeginLoads() {
    // What a legacy drawing's search finds is not the cache's.
    if (loadMode == 1) return;
    BeginCellarMarks();
    frameGraphics = std::make_unique<CFrameGraphics>(*objectCache);
}

void CProfDriver::BeginCellarMarks() {
    if (loadMode == 1) return;
    cellarMarks = std::make_unique<CCellarMarks>(*objectCache, CDezudi::kFirstCellarKind,
                                                 CDezudi::kLastCellarKind);
}

void CProfDriver::LoadDezudi(CProfView& view) {
    CDezudi* cellar = view.GetDezudi();
    if (cellar == nullptr) return;
    CProfInfo& info = view.profInfo;
    const CString handle = utlXData::handleToStr(view.getHandle());
    cellar->SetGUID(handle);
    // The marks pointer is null when BeginCellarMarks has not run.
    cellar->SetObjCache(*objectCache, cellarMarks.get());
    cellar->SetBasePnt(info.GetBasePoint(), false);
    cellar->SetScale(info.GetHorScale());
    cellar->SetDirectX(info.GetBaseLineVec());
    cellar->SetLength(info.GetProfLength());
    if (loadMode == 1) {
        // The old records are read once per driver, at the first frame with a cellar, and the map
        // then serves the frames after it.
        if (readLegacyDezudi) cellar->LoadOldDezudi(legacyDezudiMap);
        readLegacyDezudi = false;
        // A frame whose handle text is 2A is looked up as HANDLE_2A. An entry in the map wins over
        // the template stored with the view, and the default is used when neither exists.
        const auto legacy = legacyDezudiMap.find(L"HANDLE_" + handle);
        CString templateName;
        if (legacy != legacyDezudiMap.end())
            cellar->SetTemplateName(legacy->second);
        else if (view.GetAddData(L"Dezudi_template", templateName)) {
            cellar->SetTemplateName(templateName);
            cellar->Load(handle);
        } else
            cellar->SetDefaultTemplate();
        return;
    }
    cellar->SetTemplateName(AddData(view, L"Dezudi_template"));
    cellar->Load(handle);
    // The two defaults differ: the head is shown unless the text is exactly "false", the union
    // only when it is exactly "true".
    info.SetShowDezudiHead(AddData(view, L"Show_dezudi_head") != L"false");
    info.SetShowDezudiUnion(AddData(view, L"Show_dezudi_union") == L"true");
}
