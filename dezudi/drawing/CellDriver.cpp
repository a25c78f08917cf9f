/*
 * Keeps a cell and its four-vertex frame polyline in step, and passes the cell's action on to its
 * content objects. Loading reads the extended data first, the geometry second and the objects
 * last, as the objects are looked up with the cell handle the record restores. Applying an action
 * deals with the frame before the objects, whose drivers are given the frame's handle and must
 * know whether the frame has already moved them. That last fact is held in m_objectsMoved, set by
 * WriteFrame and read by ApplyObjectsAction.
 */
#include "dezudi/drawing/CellDriver.h"

#include "dezudi/drawing/ActionSteps.h"
#include "dezudi/drawing/AppStrXdata.h"
#include "dezudi/drawing/CellObjectDriver.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/EntityMarks.h"
#include "plinth/xdata/HandleText.h"

using namespace dezudi::drawing;

namespace {

constexpr wchar_t kCellRecord[] = L"DEZUDI_CELL";
constexpr int kCellRecordTag = 20100;
constexpr int kFrameVertices = 4;

}  // namespace

CCellDriver::CCellDriver(const CString* contextName, CCell* cell, CCellCandidates* candidates,
                         const AcGeVector2d* displacement)
    : m_contextName(contextName),
      m_cell(cell),
      m_candidates(candidates),
      m_displacement(displacement) {}

CString CCellDriver::FrameHandle() const {
    return utlXData::handleToStr(m_cell->GetObjectId().handle());
}

AcGeVector2d CCellDriver::Shift() const {
    // Only an update moves anything; for another action, or without a displacement, the shift is
    // zero.
    if (m_cell->GetAction() == dezudi::Update && m_displacement != nullptr) return *m_displacement;
    return AcGeVector2d(0.0, 0.0);
}

bool CCellDriver::Load(bool withObjects) {
    if (!Serialize(false)) return false;
    if (withObjects) LoadObjects();
    return true;
}

bool CCellDriver::ApplyAction() {
    // These are two separate statements so that the objects are still carried out when the frame
    // fails; joining the calls with && would skip them.
    const bool frame = ApplyFrameAction();
    const bool objects = ApplyObjectsAction();
    return frame && objects;
}

bool CCellDriver::ApplyFrameAction() {
    return CarryOut(
        m_cell->GetAction(), [this] { return CreateFrame(); }, [this] { return Serialize(true); },
        [this] { return EraseFrame(); });
}

bool CCellDriver::Serialize(bool store) { return SerializeXData(store) && SerializeGrafix(store); }

bool CCellDriver::SerializeGrafix(bool store) { return store ? WriteFrame() : ReadFrame(); }

bool CCellDriver::CreateFrame() {
    auto* frame = new AcDbPolyline();
    const AcGePoint2dArray& outline = m_cell->GetOutline();
    for (int i = 0; i < outline.length(); ++i)
        frame->addVertexAt(static_cast<unsigned int>(i), outline[i], 0.0, -1.0, -1.0);
    frame->setClosed(true);
    AcDbObjectId id;
    // Until the polyline has been added to model space it belongs to this method, hence the delete
    // when the options or the adding fail.
    if (!m_cell->GetBorderOpt().ApplyOptions(frame) ||
        cmnAcadDB::addToModelSpace(frame, id) != Acad::eOk) {
        delete frame;
        return false;
    }
    m_cell->SetObjectId(id);
    return true;
}

bool CCellDriver::WriteFrame() {
    AcDbObjectPointer<AcDbPolyline> frame(m_cell->GetObjectId(), AcDb::kForWrite);
    if (frame.openStatus() != Acad::eOk || frame->numVerts() != kFrameVertices) return false;
    const AcGeVector2d shift = Shift();
    const AcGePoint2dArray& outline = m_cell->GetOutline();
    for (int i = 0; i < outline.length() && i < kFrameVertices; ++i)
        frame->setPointAt(static_cast<unsigned int>(i), outline[i] + shift);
    // The vertices above were written with the shift added, so the base point follows by the same
    // amount. The flag makes ApplyObjectsAction hand on a zero displacement.
    if (!shift.isZeroLength()) {
        m_cell->SetBasePnt(m_cell->GetBasePnt() + shift);
        m_objectsMoved = true;
    }
    return true;
}

bool CCellDriver::ReadFrame() {
    AcDbObjectPointer<AcDbPolyline> frame(m_cell->GetObjectId(), AcDb::kForRead);
    if (frame.openStatus() != Acad::eOk || frame->numVerts() != kFrameVertices) return false;
    AcGePoint2d points[kFrameVertices];
    for (unsigned int i = 0; i < kFrameVertices; ++i) frame->getPointAt(i, points[i]);
    // Vertices (0,0), (8,0), (8,3), (0,3) give the direction (1,0), the base point (0,3), height 3
    // and width 8. The frame may be turned, so the sizes come from distances and not from
    // coordinate differences.
    AcGeVector2d dirX = points[1] - points[0];
    dirX.normalize();
    m_cell->SetDirectX(dirX);
    m_cell->SetBasePnt(points[3]);
    m_cell->SetHeight(points[1].distanceTo(points[2]));
    m_cell->SetWidth(points[0].distanceTo(points[1]));
    return true;
}

bool CCellDriver::EraseFrame() {
    // A cell without a frame id has nothing to erase, which counts as success.
    if (m_cell->GetObjectId().isNull()) return true;
    AcDbObjectPointer<AcDbEntity> frame(m_cell->GetObjectId(), AcDb::kForWrite);
    return frame.openStatus() == Acad::eOk && frame->erase() == Acad::eOk;
}

bool CCellDriver::WriteCellRecord(AcDbObject* frame) const {
    ArxDbgAppStrXdata record(kCellRecordTag, kCellRecord, frame);
    const CellObjectStyle& style = m_cell->GetObjStyle();
    // ReadCellRecord takes the items in exactly this order, so a change here needs the same change
    // there.
    record.setReal(1.0);
    record.setString(m_cell->GetBorderOpt().ToString());
    record.setString(style.lineOpt.ToString());
    record.setString(style.textOpt.ToString());
    // The reader takes this integer and drops it; it keeps the tag in front of the position
    // occupied.
    record.setInteger(0);
    record.setInteger(style.position);
    return record.setXdata(frame) == Acad::eOk &&
           utlXData::markEntity(frame, kCellarMark, m_cell->GetHandle()) &&
           utlXData::markEntity(frame, kCellMark, m_cell->GetKey());
}

bool CCellDriver::ReadCellRecord(const AcDbObject* frame) {
    ArxDbgAppStrXdata record(kCellRecordTag, kCellRecord, frame);
    CellObjectStyle& style = m_cell->GetObjStyleM();
    double version = 0.0;
    CString border;
    CString line;
    CString text;
    int skipped = 0;
    int position = 0;
    // Each part goes into the cell as soon as it is read, so a record that breaks off leaves the
    // earlier parts set.
    if (!record.getXdata(frame) || !record.getReal(version) || !record.getString(border))
        return false;
    m_cell->GetBorderOptM().FromString(border);
    if (!record.getString(line)) return false;
    style.lineOpt.FromString(line);
    if (!record.getString(text)) return false;
    style.textOpt.FromString(text);
    if (!record.getInteger(skipped) || !record.getInteger(position)) return false;
    style.position = position;
    CString guid;
    CString key;
    if (!utlXData::checkEntity(frame, kCellarMark, guid) ||
        !utlXData::checkEntity(frame, kCellMark, key))
        return false;
    m_cell->SetHandle(guid);
    m_cell->SetKey(key);
    return true;
}

bool CCellDriver::SerializeXData(bool store) {
    const AcDbObjectId id = m_cell->GetObjectId();
    if (id.isNull() || !id.isValid()) return false;
    AcDbObjectPointer<AcDbObject> frame(id, store ? AcDb::kForWrite : AcDb::kForRead);
    if (frame.openStatus() != Acad::eOk) return false;
    // The kind record comes second and can replace what the common one set, such as the handle of
    // a working or union cell.
    if (!store) return ReadCellRecord(frame.object()) && ReadKindRecord(frame.object());
    if (!WriteCellRecord(frame.object()) || m_contextName == nullptr) return false;
    ArxDbgAppXdata host(*m_contextName, frame->database());
    host.setInteger(kHostKindTag, GetGrafixKind());
    return host.setXdata(frame.object()) == Acad::eOk && WriteKindRecord(frame.object());
}

bool CCellDriver::LoadObjects() {
    if (m_candidates == nullptr) return false;
    CCellObjectCollector collector(*m_candidates);
    if (!collector.Collect(m_cell->GetHandle(), FrameHandle())) return false;
    m_cell->GetObjectsM() = collector.GetObjects();
    return true;
}

bool CCellDriver::UpdateObjectsGrafix(bool store) {
    for (const CCellObjectPtr& object : m_cell->GetObjects())
        if (const auto driver = CCellObjectDriver::Make(
                m_contextName, object.get(), m_cell->GetHandle(), FrameHandle(), m_displacement))
            driver->UpdateGrafix(store);
    return true;
}

bool CCellDriver::ApplyObjectsAction() {
    const dezudi::Action action = m_cell->GetAction();
    if (action == dezudi::None) return true;
    const AcGeVector2d none(0.0, 0.0);
    // The local zero vector can be handed out by pointer because each driver is made and released
    // within ApplyObjectAction.
    const AcGeVector2d* displacement = m_objectsMoved ? &none : m_displacement;
    bool erased = false;
    for (const CCellObjectPtr& object : m_cell->GetObjects()) {
        object->PushAction(action);
        if (!ApplyObjectAction(object, displacement)) return false;
        erased = erased || object->ShowAction() == dezudi::Erase;
    }
    if (!erased) return true;
    CellObjectList& objects = m_cell->GetObjectsM();
    // Removal waits until the loop above is over, as erasing inside it would invalidate the
    // iterators it runs on.
    std::erase_if(objects, [](const CCellObjectPtr& object) {
        return object->ShowAction() == dezudi::Erase;
    });
    m_cell->GetPositionedTextsM().clear();
    return true;
}

bool CCellDriver::ApplyObjectAction(const CCellObjectPtr& object,
                                    const AcGeVector2d* displacement) {
    const auto driver = CCellObjectDriver::Make(m_contextName, object.get(), m_cell->GetHandle(),
                                                FrameHandle(), displacement);
    // An object for which no driver is made is not a failure, and the loop in ApplyObjectsAction
    // goes on.
    return !driver || driver->ApplyAction();
}
