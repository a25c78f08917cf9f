/*
 * Writes a device into the extended data of its block reference and reads it back, each value
 * under an application name of its own. Saving stops at the first value that cannot be stored,
 * while the optional attributes come last and cannot fail it. Base parameters are not stored
 * separately: reading restores them from the own parameters only for a self-stored device or an
 * empty key. Writer and reader share the names below, so a value added to one side needs its
 * counterpart on the other.
 */
#include <cwchar>
#include <vector>

#include "bom/construction/DeviceDataKey.h"
#include "bom/construction/device/Armature.h"
#include "bom/construction/device/DeviceXDataMap.h"
#include "bom/construction/device/XdataApplications.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/xdata/EntityMarks.h"
#include "plinth/xdata/HandleText.h"

namespace {

// These names are part of the stored format: after a change, data already saved in drawings is no
// longer found under them.
const CString kKey = L"KEY";
const CString kMap = L"MAP";
const CString kParentHandle = L"PARENTHANDLE";
const CString kThisHandle = L"THISHANDLE";
const CString kIsView = L"ISVIEW";
const CString kDeviceName = L"DEVNAME";
const CString kGost = L"GOST";
const CString kViewName = L"VIEWNAME";
const CString kAnchor = L"ANCHOR";
const CString kOldDeviceKey = L"MAYBEOLD";

// The applications of one anchor point's x, y and z.
std::vector<CString> AnchorApplications(int index) {
    // Index 0 gives ANCHOR0x, ANCHOR0y and ANCHOR0z.
    std::vector<CString> names;
    for (const wchar_t* format : {L"%s%dx", L"%s%dy", L"%s%dz"}) {
        CString name;
        name.Format(format, kAnchor.GetString(), index);
        names.push_back(name);
    }
    return names;
}

CString CoordinateText(double value) {
    CString text;
    // The format keeps six decimals, so 1.23456789 is stored as 1.234568 and an anchor may read
    // back slightly changed.
    text.Format(L"%f", value);
    return text;
}

bool ReadCoordinate(const AcDbObject* object, const CString& application, double& value) {
    CString text;
    if (!utlXData::checkEntity(object, application, text)) return false;
    // Text that does not start with a number yields 0 and still counts as read; only a missing
    // application makes the method fail.
    value = std::wcstod(text.GetString(), nullptr);
    return true;
}

}  // namespace

bool CArmature::SaveToBlockReference(const AcDbObjectId& reference, const AcDbObjectId& parent) {
    AcDbObjectPointer<AcDbBlockReference> block(reference, AcDb::kForWrite);
    if (block.openStatus() != Acad::eOk) return false;
    AcDbObject* object = block.object();
    CString mapText;
    if (!utlXData::markEntity(object, kKey, m_key) ||
        !WriteMapToXdata(object, m_params, kMap, mapText)) {
        return false;
    }
    object->getAcDbHandle(m_ownHandle);
    // An entity has a handle only once it is in a database, which is why saving follows the adding
    // to model space.
    if (m_ownHandle.isNull()) return false;
    {
        // The parent is open only within this block. A null parent fails to open, which is no
        // error: the parent handle stays null and the device is not a view.
        const AcDbObjectPointer<AcDbBlockReference> owner(parent, AcDb::kForRead);
        m_parentHandle = AcDbHandle();
        if (owner.openStatus() == Acad::eOk) owner->getAcDbHandle(m_parentHandle);
        m_isView = !m_parentHandle.isNull();
    }
    const bool stored =
        utlXData::markEntity(object, kParentHandle, utlXData::handleToStr(m_parentHandle)) &&
        utlXData::markEntity(object, kThisHandle, utlXData::handleToStr(m_ownHandle)) &&
        utlXData::markEntity(object, kIsView, m_isView ? 1 : 0) &&
        utlXData::markEntity(object, kDeviceName, m_view.product) &&
        utlXData::markEntity(object, kGost, m_view.gost) &&
        utlXData::markEntity(object, kViewName, m_view.name) && WriteAnchors(object);
    if (!stored) return false;
    if (m_addAttributes) WriteAttributes(object);
    return true;
}

bool CArmature::WriteAnchors(AcDbObject* object) const {
    for (int i = 0; i < m_anchors.length(); ++i) {
        const std::vector<CString> names = AnchorApplications(i);
        const AcGePoint3d& point = m_anchors[i];
        if (!utlXData::markEntity(object, names[0], CoordinateText(point.x)) ||
            !utlXData::markEntity(object, names[1], CoordinateText(point.y)) ||
            !utlXData::markEntity(object, names[2], CoordinateText(point.z))) {
            return false;
        }
    }
    // Points of an earlier, longer save would read back as this device's own.
    RemoveApplicationsFrom(object, m_anchors.length(), AnchorApplications);
    return true;
}

// A parameter whose attribute cannot be added is skipped; a failed update ends the writing
// without failing the save.
void CArmature::WriteAttributes(AcDbObject* object) const {
    AcDbBlockReference* reference = AcDbBlockReference::cast(object);
    for (const auto& [name, value] : m_baseParams) {
        if (!cmnAcadDB::AddAttributeToBlockRef(reference, name)) continue;
        if (!cmnAcadDB::UpdateAttribute(reference, name, value, false)) return;
    }
}

bool CArmature::LoadFromBlockReference(const AcDbObjectId& reference) {
    const AcDbObjectPointer<AcDbBlockReference> block(reference, AcDb::kForRead);
    return block.openStatus() == Acad::eOk && ReadFromObject(block.object());
}

bool CArmature::ReadFromObject(const AcDbObject* object) {
    const AcDbBlockReference* block = AcDbBlockReference::cast(object);
    if (block == nullptr) return false;
    m_transform = block->blockTransform();
    m_position = block->position();
    // A reference without a stored key is taken for an old device, which exempts it from
    // registration.
    if (!utlXData::checkEntity(object, kKey, m_key)) m_key = kOldDeviceKey;
    CString mapText;
    if (!ReadMapFromXdata(object, m_params, kMap, mapText)) return false;
    // A self-stored device keeps its full set among the own parameters, so they serve as the base
    // as well. In other cases the base parameters are left untouched here.
    if (m_params.count(GetFieldName()) != 0 || m_key.IsEmpty()) m_baseParams = m_params;
    // Both results are taken before they are tested, so the anchors are read even when the
    // identity is incomplete.
    const bool identified = ReadIdentity(object);
    const bool anchored = ReadAnchors(object);
    return identified && anchored;
}

bool CArmature::ReadIdentity(const AcDbObject* object) {
    object->getAcDbHandle(m_ownHandle);
    CString savedHandle;
    if (!utlXData::checkEntity(object, kThisHandle, savedHandle)) return false;
    // A copy made in the drawing keeps the handle of the reference it was copied from.
    if (savedHandle == utlXData::handleToStr(m_ownHandle)) {
        // The parent link counts only on the reference it was saved for. A copy with handle 31 of
        // a reference with handle 2F still reads 2F, skips this block and leaves the parent and
        // the view flag as they were, null and false in a new object.
        CString parentText;
        if (!utlXData::checkEntity(object, kParentHandle, parentText)) return false;
        const AcDbHandle parent = utlXData::strToHandle(parentText);
        if (parent.isNull()) {
            m_parentHandle = AcDbHandle();
            m_isView = false;
        } else {
            int isView = 0;
            if (!utlXData::checkEntity(object, kIsView, isView)) return false;
            m_isView = isView != 0;
            // A stored parent is kept only together with the view flag.
            m_parentHandle = m_isView ? parent : AcDbHandle();
        }
    }
    return utlXData::checkEntity(object, kDeviceName, m_view.product) &&
           utlXData::checkEntity(object, kGost, m_view.gost) &&
           utlXData::checkEntity(object, kViewName, m_view.name);
}

bool CArmature::ReadAnchors(const AcDbObject* object) {
    m_anchors.setLogicalLength(0);
    // The count is not stored: reading ends at the first index that lacks a coordinate, and that
    // incomplete point is dropped.
    for (int i = 0;; ++i) {
        const std::vector<CString> names = AnchorApplications(i);
        AcGePoint3d point;
        if (!ReadCoordinate(object, names[0], point.x) ||
            !ReadCoordinate(object, names[1], point.y) ||
            !ReadCoordinate(object, names[2], point.z)) {
            break;
        }
        m_anchors.append(point);
    }
    // Anchors are used in pairs, so five points are an error and the list is emptied. No points at
    // all is an even count and passes.
    if (m_anchors.length() % 2 == 0) return true;
    m_anchors.setLogicalLength(0);
    return false;
}
