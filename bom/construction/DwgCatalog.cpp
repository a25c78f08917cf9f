/*
 * Keeps the devices in memory and mirrors them to one XML text in the working drawing. Load()
 * finds the stored node, parses its text into local maps and takes them over only when all of it
 * was read. AddDevice() changes memory first, then Save() joins the ready device texts and
 * SaveToCurDwg() writes the whole. m_devices and m_texts hold the same keys and must be changed
 * together. The functions that touch the drawing take a document lock first.
 */
#include "bom/construction/DwgCatalog.h"

#include "bom/construction/DeviceDwgNode.h"
#include "bom/construction/imp/CatalogText.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/xml/CMarkup.h"
#include "plinth/database/DocLocker.h"

namespace {

constexpr const wchar_t* kDataDictionary = L"KEST_DATA";
constexpr const wchar_t* kDevicesEntry = L"DEVICES";

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// The properties of one "device" element, the cursor inside it.
ParamMap ReadProperties(CMarkup& document) {
    ParamMap properties;
    while (document.FindElem(L"prop")) {
        // A property named twice keeps its last value.
        properties[document.GetAttrib(L"prop_name")] = document.GetData();
    }
    return properties;
}

}  // namespace

bool CDwgCatalog::Load() {
    // Cleared before anything can fail, so after a false result the catalogue is empty and does
    // not show the devices of an earlier drawing.
    m_devices.clear();
    m_texts.clear();
    CMarkup document;
    switch (LoadFromCurDwg(document)) {
        case Stored::Read:
            break;
        case Stored::Unreadable:
            return false;
        case Stored::Missing:
            // Nothing is added until a device is stored: a drawing of a version without room
            // for the copy is saved in its own version.
            return true;
    }
    document.ResetPos();
    if (!document.FindElem(L"data") || !document.IntoElem()) return false;
    DeviceMap devices;
    while (document.FindElem(L"device")) {
        const CString key = document.GetAttrib(L"dev_id");
        // The cursor has to go into the device to find its properties and out again afterwards;
        // otherwise the next search for "device" would run among the properties.
        if (!document.IntoElem()) return false;
        ParamMap properties = ReadProperties(document);
        if (!document.OutOfElem()) return false;
        // A repeated dev_id keeps the last element.
        devices[key] = std::move(properties);
    }
    std::map<CString, std::optional<std::wstring>> texts;
    // Every device's text is made once here, so a later AddDevice() renders only its own device
    // and reuses the rest.
    for (const auto& [key, properties] : devices)
        texts.emplace(key, spec::catalog::WriteDeviceText(key, properties));
    // Both maps are replaced only now, so a text that breaks off half-way leaves no partial
    // catalogue.
    m_devices = std::move(devices);
    m_texts = std::move(texts);
    return true;
}

bool CDwgCatalog::AddDevice(const CString& key, const ParamMap& properties) {
    // Memory is set before the drawing is written, so GetDevice() finds the device even when
    // Save() gives false.
    m_devices[key] = properties;
    m_texts[key] = spec::catalog::WriteDeviceText(key, properties);
    return Save();
}

bool CDwgCatalog::GetDevice(const CString& key, IDevice* device) const {
    if (device == nullptr) return false;
    const auto found = m_devices.find(key);
    if (found == m_devices.end()) return false;
    return device->SetInfoMap(found->second);
}

bool CDwgCatalog::DeleteCache() {
    cmnAcadDB::CDocLocker lock;
    AcDbObjectId dataId;
    // Gives the id of the dictionary; the node is looked up in it below.
    if (!GetNodeId(dataId)) return false;
    AcDbObjectPointer<AcDbDictionary> data(dataId, AcDb::kForWrite);
    if (data.openStatus() != Acad::eOk) return false;
    AcDbObjectId nodeId;
    if (data->getAt(kDevicesEntry, nodeId) != Acad::eOk) return false;
    AcDbObjectPointer<CDeviceDwgNode> node(nodeId, AcDb::kForWrite);
    if (node.openStatus() != Acad::eOk) return false;
    // Only the stored node is erased; m_devices and m_texts keep their entries, and the next
    // AddDevice() writes them all again.
    return node->erase() == Acad::eOk;
}

bool CDwgCatalog::Save() const {
    const std::optional<CString> text = spec::catalog::WriteCatalogText(m_texts);
    // Without a catalogue text the drawing is not touched.
    return text && SaveToCurDwg(std::move(*text));
}

CDwgCatalog::Stored CDwgCatalog::LoadFromCurDwg(CMarkup& document) {
    cmnAcadDB::CDocLocker lock;
    // Tested apart from GetNodeId(), which also gives false without a database: that case would
    // otherwise pass for a drawing that has no copy yet.
    if (WorkingDatabase() == nullptr) return Stored::Unreadable;
    AcDbObjectId dataId;
    if (!GetNodeId(dataId)) return Stored::Missing;
    AcDbObjectPointer<AcDbDictionary> data(dataId, AcDb::kForRead);
    if (data.openStatus() != Acad::eOk) return Stored::Unreadable;
    AcDbObjectId nodeId;
    if (data->getAt(kDevicesEntry, nodeId) != Acad::eOk) return Stored::Missing;
    AcDbObjectPointer<CDeviceDwgNode> node(nodeId, AcDb::kForRead);
    // The typed pointer opens only a CDeviceDwgNode, so an entry of another class ends here as
    // unreadable.
    if (node.openStatus() != Acad::eOk) return Stored::Unreadable;
    return document.SetDoc(node->GetXml()) ? Stored::Read : Stored::Unreadable;
}

// The copy is rewritten in place: a new object on every addition would keep each earlier copy
// alive, erased, as long as the drawing is open. An entry of another class is never replaced.
bool CDwgCatalog::SaveToCurDwg(CString text) {
    cmnAcadDB::CDocLocker lock;
    AcDbDatabase* const database = WorkingDatabase();
    if (database == nullptr) return false;
    AcDbObjectPointer<AcDbDictionary> data;
    AcDbObjectId dataId;
    if (GetNodeId(dataId)) {
        if (data.open(dataId, AcDb::kForWrite) != Acad::eOk) return false;
    } else {
        AcDbObjectPointer<AcDbDictionary> named(database->namedObjectsDictionaryId(),
                                                AcDb::kForWrite);
        // The new dictionary has to be entered in the named objects dictionary before the node is
        // stored in it; setAt() also fills dataId.
        if (named.openStatus() != Acad::eOk || data.create() != Acad::eOk ||
            named->setAt(kDataDictionary, data.object(), dataId) != Acad::eOk) {
            return false;
        }
    }
    AcDbObjectPointer<CDeviceDwgNode> node;
    AcDbObjectId nodeId;
    if (data->getAt(kDevicesEntry, nodeId) == Acad::eOk) {
        // An entry of another class fails to open for writing, which gives false and leaves it in
        // place.
        if (node.open(nodeId, AcDb::kForWrite) != Acad::eOk) return false;
        node->SetXml(std::move(text));
        return true;
    }
    if (node.create() != Acad::eOk) return false;
    node->SetXml(std::move(text));
    return data->setAt(kDevicesEntry, node.object(), nodeId) == Acad::eOk;
}

// Despite the name, the id is that of the "KEST_DATA" dictionary, not of the device node in it. It
// is false both when the entry is missing and when there is no working database.
bool CDwgCatalog::GetNodeId(AcDbObjectId& id) {
    cmnAcadDB::CDocLocker lock;
    AcDbDatabase* const database = WorkingDatabase();
    if (database == nullptr) return false;
    AcDbObjectPointer<AcDbDictionary> named(database->namedObjectsDictionaryId(), AcDb::kForRead);
    if (named.openStatus() != Acad::eOk) return false;
    return named->getAt(kDataDictionary, id) == Acad::eOk;
}
