/*
 * Adds to a cell's frame the record that belongs to its kind, and reads it back. CCellDriver calls
 * these methods at the end of its own extended data step, so the frame is already open and the
 * common record done by then. Each record begins with 1.0, which the readers require but do not
 * compare. References to other entities are stored as handles, because object ids hold only for
 * one session, and reading turns them back into ids through the database.
 */
#include "dezudi/drawing/CellKindDrivers.h"

#include "dezudi/drawing/AddDataXml.h"
#include "dezudi/drawing/AppStrXdata.h"
#include "plinth/database/Layers.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/HandleText.h"
#include "plinth/xdata/XdataListIterator.h"

namespace {

constexpr wchar_t kWorkingRecord[] = L"WORKING_CELL";
constexpr wchar_t kUnionRecord[] = L"UNION_CELL";
constexpr int kHeadTag = 20200;
constexpr int kWorkingTag = 20300;
constexpr int kUnionTag = 20400;

CString HandleText(const AcDbObjectId& id) { return utlXData::handleToStr(id.handle()); }

// The id of the handle in the working drawing; false when it has none or it was erased.
bool IdOf(const CString& handle, AcDbObjectId& id) {
    // An erased object still has an id in the database, so finding the id is not enough.
    return cmnAcadDB::getObjectId(utlXData::strToHandle(handle), id) == Acad::eOk && !id.isNull() &&
           !id.isErased();
}

}  // namespace

CHeadCellDriver::CHeadCellDriver(const CString* contextName, CHeadCell* cell,
                                 CCellCandidates* candidates, const AcGeVector2d* displacement)
    : CCellDriver(contextName, cell, candidates, displacement), m_head(cell) {}

bool CHeadCellDriver::WriteKindRecord(AcDbObject* frame) {
    ArxDbgAppXdata record(GetXDataKey(), frame->database());
    // The head items sit at fixed tags, 20200 to 20202, so each is found by its own number and not
    // by its place in a sequence.
    record.setReal(kHeadTag, 1.0);
    record.setReal(kHeadTag + 1, m_head->GetBorderOffset());
    record.setInteger(kHeadTag + 2, m_head->GetHAlign());
    return record.setXdata(frame) == Acad::eOk;
}

bool CHeadCellDriver::ReadKindRecord(const AcDbObject* frame) {
    ArxDbgAppXdata record(GetXDataKey(), frame->database());
    double version = 0.0;
    double offset = 0.0;
    int align = 0;
    // All three items are read before the first is set, so a short record leaves the offset and
    // the alignment unchanged.
    if (!record.getXdata(frame) || !record.getReal(kHeadTag, version, false) ||
        !record.getReal(kHeadTag + 1, offset, false) ||
        !record.getInteger(kHeadTag + 2, align, false))
        return false;
    m_head->SetBorderOffset(offset);
    m_head->SetHAlign(static_cast<dezudi::HorizontalMode>(align));
    return true;
}

CWorkingCellDriver::CWorkingCellDriver(const CString* contextName, CWorkingCell* cell,
                                       CCellCandidates* candidates,
                                       const AcGeVector2d* displacement)
    : CCellDriver(contextName, cell, candidates, displacement), m_working(cell) {}

bool CWorkingCellDriver::WriteKindRecord(AcDbObject* frame) {
    ArxDbgAppStrXdata record(kWorkingTag, kWorkingRecord, frame);
    record.setReal(1.0);
    record.setString(m_working->GetName());
    record.setString(HandleText(m_working->GetHeadId()));
    record.setString(m_working->GetHandle());
    // The XML can outgrow one item, so setString may spread it over several tags; as the last item
    // it shifts no other.
    record.setString(dezudi::drawing::AddDataToXml(m_working->GetAddData()));
    return record.setXdata(frame) == Acad::eOk;
}

bool CWorkingCellDriver::ReadKindRecord(const AcDbObject* frame) {
    ArxDbgAppStrXdata record(kWorkingTag, kWorkingRecord, frame);
    double version = 0.0;
    CString name;
    CString head;
    CString guid;
    CString addData;
    if (!record.getXdata(frame) || !record.getReal(version) || !record.getString(name))
        return false;
    m_working->SetName(name);
    if (!record.getString(head)) return false;
    AcDbObjectId headId;
    // An unknown head is no error, and reading goes on with the next item.
    if (IdOf(head, headId)) m_working->SetHeadId(headId);
    if (!record.getString(guid)) return false;
    m_working->SetHandle(guid);
    // The entries are parsed into a map of their own, so text that does not parse leaves the
    // cell's data alone.
    std::map<CString, CString> data;
    if (!record.getString(addData) || !dezudi::drawing::AddDataFromXml(addData, data)) return false;
    m_working->SetAddData(data);
    return true;
}

// The base class and m_unionCell both point at the cell the union object hands out by reference,
// so that cell must outlive the driver.
CUnionCellDriver::CUnionCellDriver(const CString* contextName, CUnion* unionOfParts,
                                   CCellCandidates* candidates, const AcGeVector2d* displacement)
    : CCellDriver(contextName, &unionOfParts->GetUnionCellM(), candidates, displacement),
      m_unionCell(&unionOfParts->GetUnionCellM()) {}

bool CUnionCellDriver::WriteKindRecord(AcDbObject* frame) {
    ArxDbgAppStrXdata record(kUnionTag, kUnionRecord, frame);
    const AcDbObjectIdArray members = m_unionCell->GetPartIdArr();
    record.setReal(1.0);
    record.setString(m_unionCell->GetHandle());
    record.setString(m_unionCell->GetName());
    // The count goes ahead of the list so that the reader knows how many handles to expect.
    record.setInteger(members.length());
    ArxDbgXdataList handles;
    for (const AcDbObjectId& id : members) handles.appendString(HandleText(id));
    record.setList(handles);
    return record.setXdata(frame) == Acad::eOk;
}

bool CUnionCellDriver::ReadKindRecord(const AcDbObject* frame) {
    ArxDbgAppStrXdata record(kUnionTag, kUnionRecord, frame);
    double version = 0.0;
    CString guid;
    CString name;
    int count = 0;
    ArxDbgXdataList handles;
    if (!record.getXdata(frame) || !record.getReal(version) || !record.getString(guid))
        return false;
    m_unionCell->SetHandle(guid);
    if (!record.getString(name)) return false;
    m_unionCell->SetName(name);
    if (!record.getInteger(count) || !record.getList(handles)) return false;
    ArxDbgXdataListIterator items(handles);
    AcDbObjectIdArray members;
    for (int i = 0; i < count; ++i) {
        CString handle;
        // Fewer handles than the count fail the read, whereas a handle without a live entity is
        // only skipped: of 3 stored members with one erased, 2 remain.
        if (!items.getString(handle)) return false;
        AcDbObjectId id;
        if (IdOf(handle, id)) members.append(id);
    }
    m_unionCell->SetPartIdArr(members);
    return true;
}
