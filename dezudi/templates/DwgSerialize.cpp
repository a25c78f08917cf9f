/*
 * Keeps a template holder as XML text in one object below the drawing's named object dictionary.
 * Saving goes from holder to CMarkup document, to text, to CDezudiDwgNode and into the dictionary;
 * loading takes the same way back. The node files its text as counted UTF-16 bytes. Its class has
 * to be known before a save, since StoreNode refuses to work without desc. Copying between
 * drawings joins the templates by name in memory and stores the result once.
 */
#include "dezudi/templates/DwgSerialize.h"

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/filing/Filer.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/rx/AppClass.h"
#include "platform/xml/CMarkup.h"
#include "plinth/database/DocLocker.h"
#include "plinth/database/ErrorStatus.h"
#include "plinth/database/NamedObjectDictionary.h"

namespace dezudi {

namespace {

constexpr int kDwgVersion = 29;
constexpr int kMaintenanceVersion = 63;
// Erase allowed, merge replaces.
constexpr int kProxyFlags = 0x1 | 0x400;
constexpr Acad::ErrorStatus kNoDatabases = static_cast<Acad::ErrorStatus>(506);
constexpr Acad::ErrorStatus kNoDocument = static_cast<Acad::ErrorStatus>(74);

// Handed out by reference so that rxInit and desc share one cached pointer and can both replace
// it.
AcRxClass*& Registered() {
    static AcRxClass* cls = nullptr;
    return cls;
}

// The templates of the database's node added to the holder; the status of a missing node.
Acad::ErrorStatus ReadNode(AcDbDatabase* database, CString& text) {
    AcDbObjectPointer<AcDbObject> object;
    const Acad::ErrorStatus found = cmnAcadDB::getObjectFromNOD(
        DezudiDataDictionaryKey, DezudiTemplatesKey, object, AcDb::kForRead, database);
    if (found != Acad::eOk) return found;
    // The cast gives null for an object of another class under the key, which ends in a status of
    // its own.
    const CDezudiDwgNode* node = CDezudiDwgNode::cast(object.object());
    if (!node) return Acad::eWrongObjectType;
    // Taken out while the node is open, because the smart pointer closes it on return.
    text = node->GetText();
    return Acad::eOk;
}

// The new node replaces the old one only once the dictionary has taken it.
Acad::ErrorStatus StoreNode(const CDezudiTemplateHolder& holder, AcDbDatabase* database) {
    // A node of no registered class would be filed under no type at all.
    if (!CDezudiDwgNode::desc()) return Acad::eNotThatKindOfClass;
    CMarkup doc;
    // The document is built before a dictionary is opened, so a holder that cannot be saved leaves
    // the database unchanged.
    if (!holder.SaveData(doc)) return kNoDocument;
    AcDbObjectPointer<AcDbDictionary> named(database->namedObjectsDictionaryId(), AcDb::kForWrite);
    if (named.openStatus() != Acad::eOk) return named.openStatus();
    AcDbObjectId dataId;
    if (named->getAt(DezudiDataDictionaryKey, dataId) != Acad::eOk) {
        // The first save has to make the data dictionary. Its pointer is scoped to this block,
        // which closes the new dictionary before it is opened for write below by the id that setAt
        // delivers.
        AcDbObjectPointer<AcDbDictionary> made;
        made.create();
        if (const Acad::ErrorStatus added = named->setAt(DezudiDataDictionaryKey, made, dataId);
            added != Acad::eOk)
            return added;
    }
    AcDbObjectPointer<AcDbDictionary> data(dataId, AcDb::kForWrite);
    if (data.openStatus() != Acad::eOk) return data.openStatus();
    // Deleted by its holder unless the dictionary takes it.
    AcDbObjectPointer<CDezudiDwgNode> node;
    node.create();
    node->SetText(doc.GetDoc());
    AcDbObjectId id;
    const Acad::ErrorStatus stored = data->setAt(DezudiTemplatesKey, node, id);
    return stored;
}

}  // namespace

AcRxClass* CDezudiDwgNode::desc() {
    AcRxClass*& cls = Registered();
    if (!cls || !cls->isRegistered()) cls = acrxFindClass(L"CDezudiDwgNode");
    return cls;
}

AcRxClass* CDezudiDwgNode::isA() const { return desc(); }

void CDezudiDwgNode::rxInit() { rxInit(nullptr); }

void CDezudiDwgNode::rxInit(AppNameChangeFuncPtr appNameCallback) {
    AcRxClass* cls = platform::rx::RegisterAppClass(
        L"CDezudiDwgNode", L"AcDbObject", kProxyFlags, &platform::db::CreateObject<CDezudiDwgNode>,
        L"CDEZUDIDWGNODE", L"KESTDEZUDINODE|Cellar templates of longitudinal profiles",
        appNameCallback);
    if (cls) cls->setClassVersion(kDwgVersion, kMaintenanceVersion);
    // Stored even when null; desc then looks the class up by its name.
    Registered() = cls;
}

Acad::ErrorStatus CDezudiDwgNode::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    if (const Acad::ErrorStatus base = AcDbObject::dwgOutFields(filer); base != Acad::eOk)
        return base;
    // The filed form does not depend on the size of wchar_t: each unit goes low byte first, a zero
    // unit ends the text, and the count is in bytes and includes that end. The text A becomes 41
    // 00 00 00 with count 4, and an empty text takes 2 bytes.
    const std::u16string units = platform::WideToUtf16(m_text.str());
    std::string bytes;
    for (const char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    bytes.append(2, '\0');
    const auto count = static_cast<Adesk::Int32>(bytes.size());
    if (const Acad::ErrorStatus written = filer->writeInt32(count); written != Acad::eOk)
        return written;
    if (const Acad::ErrorStatus written = filer->writeBytes(bytes.data(), bytes.size());
        written != Acad::eOk)
        return written;
    return filer->filerStatus();
}

Acad::ErrorStatus CDezudiDwgNode::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    if (const Acad::ErrorStatus base = AcDbObject::dwgInFields(filer); base != Acad::eOk)
        return base;
    Adesk::Int32 count = 0;
    if (const Acad::ErrorStatus read = filer->readInt32(&count); read != Acad::eOk) return read;
    // A count out of range is not trusted with a buffer: the text stays as it was.
    if (count < 0 || count > kMaxBytes) return filer->filerStatus();
    std::string bytes(static_cast<std::size_t>(count), '\0');
    if (const Acad::ErrorStatus read = filer->readBytes(bytes.data(), bytes.size());
        read != Acad::eOk)
        return read;
    std::u16string units;
    // Reading ends at the zero unit that dwgOutFields adds; an odd last byte is left out, and a
    // count of 0 gives an empty text.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The casts to unsigned char matter where char is signed: bytes 90 04 make 0x0490, while a
        // sign-extended 90 would set the upper bits as well.
        const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (unit == 0) break;
        units += unit;
    }
    m_text = CString(platform::Utf16ToWide(units).c_str());
    return filer->filerStatus();
}

bool CDezudiDwgSerialize::Load(CDezudiTemplateHolder& holder, AcDbDatabase* database) {
    CString text;
    {
        // The lock covers only the reading of the node; parsing works on the text after the lock
        // is released.
        cmnAcadDB::CDocLocker locked;
        AcDbDatabase* target =
            database ? database : acdbHostApplicationServices()->workingDatabase();
        if (!target || ReadNode(target, text) != Acad::eOk) return false;
    }
    CMarkup doc;
    doc.SetDoc(text);
    return holder.LoadData(doc);
}

bool CDezudiDwgSerialize::Save(CDezudiTemplateHolder& holder, AcDbDatabase* database) {
    cmnAcadDB::CDocLocker locked;
    AcDbDatabase* target = database ? database : acdbHostApplicationServices()->workingDatabase();
    return target && StoreNode(holder, target) == Acad::eOk;
}

Acad::ErrorStatus CDezudiDwgSerialize::CopyHolders(AcDbDatabase* source, AcDbDatabase* destination,
                                                   bool overwrite) {
    if (!source || !destination || source == destination) return kNoDatabases;
    try {
        CDezudiTemplateHolder target;
        CString text;
        // A destination without a node starts from an empty holder, whereas the source must have
        // one, and its failing status is what the caller gets.
        if (ReadNode(destination, text) == Acad::eOk) {
            CMarkup doc;
            doc.SetDoc(text);
            target.LoadData(doc);
        }
        CDezudiTemplateHolder from;
        text.Empty();
        CheckStatus(ReadNode(source, text));
        CMarkup doc;
        doc.SetDoc(text);
        from.LoadData(doc);
        for (const DezudiTmplPtr& tmpl : from.GetTemplates()) {
            // With A and B in the source and B and C in the destination, A is added, B is replaced
            // only with overwrite, and C stays.
            DezudiTmpl* held = target[tmpl->name];
            if (!held) {
                target.AddNewTemplate(std::make_shared<DezudiTmpl>(*tmpl));
            } else if (overwrite) {
                *held = *tmpl;
            }
        }
        // Stored once, after the templates are joined, so a failure before this leaves the
        // destination as it was.
        CheckStatus(StoreNode(target, destination));
    } catch (const cmnAcadDB::CErrorStatus& failed) {
        return failed.GetErrorStatus();
    }
    return Acad::eOk;
}

void CDezudiDwgSerialize::MergeHolders(CDezudiTemplateHolder& first, CDezudiTemplateHolder& second,
                                       CDezudiTemplateHolder& result) {
    for (const DezudiTmplPtr& tmpl : first.GetTemplates()) {
        // The names come from first alone; where second has the same name, its template wins. The
        // result gets newly made templates, not the pointers of either holder.
        const DezudiTmpl* chosen = second[tmpl->name] ? second[tmpl->name] : tmpl.get();
        result.AddNewTemplate(std::make_shared<DezudiTmpl>(*chosen));
    }
}

}  // namespace dezudi
