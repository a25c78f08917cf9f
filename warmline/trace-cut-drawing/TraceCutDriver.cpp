/*
 * Keeps a section's drawing and its project in step through marks on the frame polyline. A store
 * draws a copy of the project, swaps the old entities for the new, records handles and the support
 * net's number on the frame and fits the frame round the result. A load walks the same marks and
 * rebuilds devices, nets and dimensions with the help of the template. The label manager holds a
 * pointer to the driver's m_labelPoint, so the caption lands on the frame's edge only once a store
 * has set that point.
 */
#include "warmline/trace-cut-drawing/TraceCutDriver.h"

#include <memory>

#include "core/params/CoreMapAccess.h"
#include "options/records/DeviceOpt.h"
#include "options/records/MTextOptItem.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/common/UcsMatrix.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/session/SessionHost.h"
#include "warmline/trace-cut-drawing/TraceCutObj.h"
#include "warmline/trace-cuts/ProjectChanger.h"
#include "warmline/trace-cuts/TraceCutDrawer.h"
#include "warmline/trace-cuts/TraceCutHolders.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

namespace {

constexpr const wchar_t* kGroup = L"trace-cut-opt";
// The keys are written into drawings, spelling included: a changed one would leave the marks
// already stored unread.
constexpr const wchar_t* kBuildingDeviceKey = L"bilding-device";
constexpr const wchar_t* kNetKey = L"net";
constexpr const wchar_t* kSupportKey = L"balkNum";
constexpr const wchar_t* kAdditionalKey = L"addId";

const CMTextOptItem& CaptionOptions() {
    return OptionValue<CMTextOptItem>(kGroup, L"trace-cut-note-text-opt");
}

// Number 12 gives "12 - 12". LoadMText recovers the number from the length of this text, so the
// format and the arithmetic there must change together.
CString Caption(const CString& number) {
    CString caption;
    caption.Format(L"%s - %s", number.GetString(), number.GetString());
    return caption;
}

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

// The entity of a stored handle, when it is there and not erased.
bool Resolve(const AcDbObject* frame, const CString& key, AcDbObjectId& id, bool& marked) {
    // Marks hold handles because object ids do not outlast a drawing session. The marked flag
    // tells a missing key from a handle whose entity is gone, which ForEachMarked treats
    // differently.
    AcDbHandle handle;
    marked = utlXData::checkEntity(frame->objectId(), key, handle);
    if (!marked || Working() == nullptr) return false;
    // The false argument stops the database from making an id for a handle it does not know. An
    // erased entity still has an id, hence the last test.
    return Working()->getAcDbObjectId(id, false, handle) == Acad::eOk && !id.isNull() &&
           !id.isErased();
}

// Each entity of the ones present under the key and the numbers after it, until a number is
// missing; a handle that does not resolve is passed over.
template <class Take>
void ForEachMarked(const AcDbObject* frame, const wchar_t* key, Take take) {
    // With marks 0, 1 and 3 the walk ends at 2 and 3 is not reached, so writers must number
    // without gaps.
    for (int k = 0;; ++k) {
        AcDbObjectId id;
        bool marked = false;
        const bool resolved = Resolve(frame, NumberedKey(key, k), id, marked);
        if (!marked) return;
        if (resolved) take(id);
    }
}

// The mark goes with its application's data.
void Unmark(AcDbObject* frame, const CString& key) {
    // The chain is fetched just to learn whether the mark exists; the caller owns it and must free
    // it.
    if (resbuf* data = frame->xData(key)) {
        acutRelRb(data);
        ArxDbgAppXdata(key, frame->database()).setXdata(frame);
    }
}

// Those an earlier drawing with more of them left from the number on.
void UnmarkFrom(AcDbObject* frame, const wchar_t* key, int first) {
    // If an earlier store wrote five marks and this one three, first is 3: marks 3 and 4 go and
    // the walk ends at 5. Left in place, they would be read back as part of the section.
    for (int k = first;; ++k) {
        resbuf* data = frame->xData(NumberedKey(key, k));
        if (data == nullptr) return;
        acutRelRb(data);
        Unmark(frame, NumberedKey(key, k));
    }
}

// Overwrites from 0 upward, then clears the tail. An empty list writes nothing and clears from 0.
void MarkIds(AcDbObject* frame, const wchar_t* key, const AcDbObjectIdArray& ids) {
    for (int k = 0; k < ids.length(); ++k)
        utlXData::markEntity(frame, NumberedKey(key, k), ids[k].handle());
    UnmarkFrom(frame, key, ids.length());
}

// Handles numbered over those with an entity.
template <class Items>
void MarkHandles(AcDbObject* frame, const wchar_t* key, const Items& items) {
    // Items without an entity are left out before numbering, so the second of three having none
    // gives marks 0 and 1, with no hole to stop the reader.
    AcDbObjectIdArray ids;
    for (const auto& item : items)
        if (!item.GetObjectId().isNull()) ids.append(item.GetObjectId());
    MarkIds(frame, key, ids);
}

// The frame around the drawing's extents with the caption band above, its first corner on
// the position; the caption's place, the middle of its top edge, is given back.
AcGePoint2d PlaceFrame(AcDbPolyline& frame, const AcDbExtents& extents, double band,
                       const AcGePoint3d& position) {
    // The corners run from upper left clockwise in user coordinates. With the two systems equal,
    // extents (0,0) to (40,20), band 5 and position (100,50), corner 0 starts at (0,25) and the
    // shift is (100,25). The frame then spans (100,50) to (140,25) and the caption point is
    // (120,50).
    const AcGePoint3d& low = extents.minPoint();
    const AcGePoint3d& high = extents.maxPoint();
    AcGePoint3d corners[] = {{low.x, high.y + band, 0.0},
                             {high.x, high.y + band, 0.0},
                             {high.x, low.y, 0.0},
                             {low.x, low.y, 0.0}};
    for (AcGePoint3d& corner : corners) corner = cmnCommonFuncs::ucsToWcs(corner);
    const AcGeVector3d shift = position - corners[0];
    for (unsigned int i = 0; i < 4; ++i) {
        corners[i] += shift;
        // Moves the vertices the polyline already has and adds those it lacks, so an existing
        // frame is resized in place and keeps its id and marks.
        if (i < frame.numVerts())
            frame.setPointAt(i, AcGePoint2d(corners[i].x, corners[i].y));
        else
            frame.addVertexAt(i, AcGePoint2d(corners[i].x, corners[i].y));
    }
    return AcGePoint2d((corners[0].x + corners[1].x) / 2, (corners[0].y + corners[1].y) / 2);
}

}  // namespace

bool CTraceCutMTextManager::LoadMText(CKestObject* object, CoreMap& map, AcDbMText* text,
                                      LabelInfo&) {
    auto* cut = dynamic_cast<CTraceCutObj*>(object);
    if (cut == nullptr || text == nullptr) return false;
    const CString contents = text->contentsConst();
    // A number of n characters makes a caption of 2n + 3, and this gives n back: "12 - 12" has 7
    // characters, (7 - 1) / 2 - 1 = 2. An empty text gives -1 and so an empty number.
    const int kept = (contents.GetLength() - 1) / 2 - 1;
    const CString number = kept > 0 ? contents.Left(kept) : CString();
    cut->GetProject()->SetProjectNumber(number);
    SetDataToCoreMap(map, L"prj-num", number);
    return true;
}

AcDbMText* CTraceCutMTextManager::CreateMText(CKestObject*, CoreMap& map) {
    // The number comes from the label part of the object's data; without it no caption is made.
    const auto number = map.find(L"prj-num");
    if (number == map.end()) return nullptr;
    return CreateDefaultMText(Caption(number->second.GetStr()), *m_labelPoint, 1000,
                              CaptionOptions());
}

bool CTraceCutMTextManager::UpdateMText(CKestObject*, CoreMap& map, LabelInfo&, LabelInfo&,
                                        AcDbMText* text) {
    const auto number = map.find(L"prj-num");
    if (number == map.end()) return false;
    return UpdateDefaultMText(text, Caption(number->second.GetStr()), *m_labelPoint, 1000,
                              CaptionOptions());
}

// The LabelInfo is dropped, since ReplaceDrawing needs just the id.
bool CTraceCutMTextManager::FindLabel(AcDbEntity* entity, AcDbObjectId& label) const {
    LabelInfo info;
    return GetLabel(entity, label, info);
}

// The base is built before m_labelPoint, so the manager may take only the address here and read
// the point later.
CTraceCutDriver::CTraceCutDriver() : CKestDriver(new CTraceCutMTextManager(&m_labelPoint)) {}

CTraceCutObj* CTraceCutDriver::Current() const { return dynamic_cast<CTraceCutObj*>(GetObject()); }

// The cast relies on the constructor, which hands the base a manager of this type.
CTraceCutMTextManager* CTraceCutDriver::Labels() const {
    return static_cast<CTraceCutMTextManager*>(GetLabelManager());
}

bool CTraceCutDriver::Draw() {
    CTraceCutObj* object = Current();
    if (object == nullptr) return false;
    const AcGePoint3d& at = object->GetPosition();
    auto frame = std::make_unique<AcDbPolyline>();
    const AcGePoint2d corners[] = {
        {at.x, at.y}, {at.x + 10, at.y}, {at.x + 10, at.y - 10}, {at.x, at.y - 10}};
    for (unsigned int i = 0; i < 4; ++i) frame->addVertexAt(i, corners[i]);
    frame->setClosed(true);
    // The corners are laid out along the user's axes and turned into world coordinates before the
    // polyline joins model space.
    AcGeMatrix3d ucs;
    cmnTransformFuncs::getUcsToWcsMatrix(ucs, Working());
    AcDbObjectId id;
    if (frame->transformBy(ucs) != Acad::eOk ||
        cmnAcadDB::addToModelSpace(frame.get(), id) != Acad::eOk)
        return false;
    // Once appended, the entity belongs to the database, so the pointer lets go of it; on the
    // failed return above it still deletes the polyline.
    frame.release();
    object->setObjectId(id);
    return true;
}

void CTraceCutDriver::ReplaceDrawing(AcDbEntity* frame, const AcDbObjectIdArray& drawn) const {
    // Not checked for null here: SerializeGraphicStore has done so before it calls.
    CTraceCutObj& object = *Current();
    AcDbObjectId label;
    const bool labelled = Labels()->FindLabel(frame, label);
    AcDbObjectIdArray old = object.getObjectIdArray();
    // The caption is among the object's additional entities and would be erased with the old
    // drawing. Going backwards keeps the indices still to be visited valid after a removal.
    if (labelled)
        for (int i = old.length() - 1; i >= 0; --i)
            if (old[i] == label) old.removeAt(i);
    cmnAcadDB::EraseEntitys(old);
    object.ClearAdditionalId();
    if (labelled) object.appendAdditionId(label);
    object.appendAdditionId(drawn);
}

bool CTraceCutDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap&) {
    CTraceCutObj* object = Current();
    auto* frame = AcDbPolyline::cast(entity);
    ISessionHost* host = GetSessionHost();
    const CDeviceConstructHolder* holder =
        host != nullptr ? host->GetDeviceConstructHolder() : nullptr;
    if (object == nullptr || frame == nullptr || holder == nullptr) return false;
    // Drawn on a copy: a failed pass leaves the object as it was.
    CTraceCutProject project = *object->GetProject();
    const double scale = project.GetScale();
    // Room for the caption, the note line and a gap that follows the scale: text heights 5 and 3
    // at scale 0.1 give 5 + 3 + 1 = 9.
    const double band = CaptionOptions().height +
                        OptionValue<CMTextOptItem>(kGroup, L"cut-opt-note").height + 10 * scale;
    // The band is taken off in user coordinates, so the drawing starts below the position along
    // the user's own vertical axis, even when that system is turned.
    const AcGePoint3d base = cmnCommonFuncs::ucsToWcs(
        cmnCommonFuncs::wcsToUcs(project.GetPosition()) - AcGeVector3d(0.0, band, 0.0));
    CTraceCutDrawer2D drawer(
        *holder, host->GetProjectConfigFile(OptionValue<CString>(kGroup, L"cut-opt-file")));
    AcDbObjectIdArray drawn;
    AcDbExtents extents;
    if (!drawer.Draw(project, base, scale, drawn, extents,
                     OptionValue<CDeviceOpt>(kGroup, L"cut-opt"))) {
        // The old drawing stays; what this pass made goes.
        cmnAcadDB::EraseEntitys(drawn);
        return false;
    }
    // From here on the pass counts as successful. The marks below are taken from this same copy,
    // which the drawer has worked on.
    object->SetProject(project);
    ReplaceDrawing(frame, drawn);
    MarkHandles(frame, kBuildingDeviceKey, project.GetBuildingDevices());
    MarkHandles(frame, kNetKey, project.GetNets());
    // The support net is recorded by its number, not by a handle. When the project has none, the
    // old mark must go, or the next load would bring the net back.
    if (const TraceCutNetProp* support = project.FindNet(kSupportMarking))
        utlXData::markEntity(frame, kSupportKey, support->GetNetNumber());
    else
        Unmark(frame, kSupportKey);
    m_labelPoint = PlaceFrame(*frame, extents, band, project.GetPosition());
    // Has to follow ReplaceDrawing, which fills this list. The caption's id is in it too, so a
    // load gets it back with the rest.
    MarkIds(frame, kAdditionalKey, object->getObjectIdArray());
    return true;
}

bool CTraceCutDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    CTraceCutObj* object = Current();
    const auto* frame = AcDbPolyline::cast(entity);
    if (object == nullptr || frame == nullptr || frame->numVerts() == 0) return false;
    AcGePoint3d position;
    // Vertex 0 is the upper-left corner, which PlaceFrame puts on the project's position, so
    // moving the frame in the drawing moves the section's position.
    frame->getPointAt(0, position);
    SetDataToCoreMap(map, L"pos", position);
    object->SetInsertPosition(AcGePoint2d(position.x, position.y));
    CTraceCutProject& project = *object->GetProject();
    project.SetPosition(position);
    // A device whose marks cannot be read is left out, and the load goes on.
    ForEachMarked(frame, kBuildingDeviceKey, [&project](const AcDbObjectId& id) {
        TraceCutDevice device;
        device.SetObjectId(id);
        if (device.ReadMarks()) project.GetBuildingDevices().push_back(device);
    });
    ForEachMarked(frame, kNetKey, [&project](const AcDbObjectId& id) {
        TraceCutNetProp net;
        net.SetObjectId(id);
        if (net.LoadFromDrawing()) project.GetNets().push_back(net);
    });
    // Rebuilt from its marking and number alone, the counterpart of the separate mark written at
    // the store.
    int supportNumber = 0;
    if (utlXData::checkEntity(frame->objectId(), kSupportKey, supportNumber)) {
        TraceCutNetProp support;
        support.SetMarking(kSupportMarking);
        support.SetNetNumber(supportNumber);
        project.AddNet(support);
    }
    // Needs the template name in the project already, which Map2Data takes from the extended data.
    // Without a matching template the load fails, with the position, devices and nets read so far
    // left in the project.
    const CTraceCutProjectHolder* templates = TraceCutTemplates();
    const CTraceCutTemplate* cutTemplate =
        templates != nullptr ? templates->FindTemplate(project.GetTemplateName()) : nullptr;
    if (cutTemplate == nullptr) return false;
    // Comes after the devices and nets are read, because the changer works on the project as it
    // stands.
    CProjectChanger changer(*cutTemplate, project);
    changer.SyncAllNetDevices();
    if (!changer.UpdateDimensions()) return false;
    // Views are not among the stored marks; they come from the template at each load.
    project.SetViews(cutTemplate->views);
    if (Working() == nullptr) return false;
    object->ClearAdditionalId();
    ForEachMarked(frame, kAdditionalKey,
                  [object](const AcDbObjectId& id) { object->appendAdditionId(id); });
    return true;
}

}  // namespace wl
