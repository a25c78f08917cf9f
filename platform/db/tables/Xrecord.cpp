/*
 * Keeps an application's typed groups in m_data and moves them in and out in three forms:
 * result-buffer chains for callers, DWG fields and DXF groups. The DWG methods read and write the
 * same fields in the same order, so a change to one needs the same change in the other. The
 * setters change a field only once write access is granted.
 */
#include "platform/db/tables/Xrecord.h"

#include "platform/db/filing/DxfGroupReader.h"

ACDB_DEFINE_CLASS(AcDbXrecord, AcDbObject, L"XRECORD")

namespace {

// Codes 1 and 369 are both accepted, 0 and 370 are not. The subclass marker is refused as well;
// dxfOutFields writes that group itself ahead of the data.
bool IsXrecordCode(int code) {
    return code >= 1 && code <= 369 && code != AcDb::kDxfHandle && code != AcDb::kDxfDimVarHandle &&
           code != AcDb::kDxfSubclass;
}

}  // namespace

const std::vector<platform::db::GroupValue>& platform::db::XrecordGroups(
    const AcDbXrecord& record) {
    return record.m_data;
}

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** chain, AcDbDatabase*) const {
    if (chain == nullptr) return Acad::eNullObjectPointer;
    *chain = platform::db::ToResBufChain(m_data).release();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& chain, AcDbDatabase*) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    // Built aside, so a refused node halfway down the chain leaves the old data whole.
    std::vector<platform::db::GroupValue> data;
    for (const resbuf* node = &chain; node != nullptr; node = node->rbnext) {
        platform::db::GroupValue group;
        if (!IsXrecordCode(node->restype) || !platform::db::FromResBuf(*node, group))
            return Acad::eInvalidResBuf;
        data.push_back(std::move(group));
    }
    assertWriteEnabled();
    m_data = std::move(data);
    return Acad::eOk;
}

void AcDbXrecord::setXlateReferences(bool translate) {
    if (assertWriteEnabled() == Acad::eOk) m_xlateReferences = translate;
}

void AcDbXrecord::setMergeStyle(AcDb::DuplicateRecordCloning style) {
    if (assertWriteEnabled() == Acad::eOk) m_mergeStyle = style;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeBool(m_xlateReferences);
    filer->writeInt16(static_cast<Adesk::Int16>(m_mergeStyle));
    return platform::db::WriteGroups(filer, m_data);
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    filer->readBool(&m_xlateReferences);
    platform::db::ReadEnum<Adesk::Int16>(filer, m_mergeStyle);
    return platform::db::ReadGroups(filer, m_data);
}

Acad::ErrorStatus AcDbXrecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbXrecord");
    filer->writeInt16(AcDb::kDxfInt8, static_cast<Adesk::Int16>(m_mergeStyle));
    return platform::db::WriteDxfGroups(filer, m_data);
}

Acad::ErrorStatus AcDbXrecord::dxfInFields(AcDbDxfFiler* filer) {
    AcDbObject::dxfInFields(filer);
    filer->atSubclassData(L"AcDbXrecord");
    m_data.clear();
    bool first = true;
    // The clone flag 280 leads; after it every group below extended data is data.
    resbuf item;
    while (!filer->atEndOfObject() && !filer->atExtendedData()) {
        if (filer->readItem(&item) != Acad::eOk) return filer->filerStatus();
        // Only the very first item can be the clone flag: given 280 twice, the first sets
        // m_mergeStyle and the second is kept as data.
        if (first && item.restype == AcDb::kDxfInt8) {
            platform::db::TakeEnum(filer, item, m_mergeStyle);
        } else {
            platform::db::GroupValue group;
            // A group without a value kind is passed over here, where setFromRbChain refuses the
            // whole chain.
            if (platform::db::FromResBuf(item, group)) m_data.push_back(std::move(group));
        }
        first = false;
    }
    return filer->filerStatus();
}
