// Reading a DXF file into an empty database.

#include "platform/db/dxf/DxfReader.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <map>
#include <memory>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/WholeFile.h"
#include "platform/base/strings/TextEncoding.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/dxf/imp/DxfHeader.h"
#include "platform/db/dxf/imp/DxfXData.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/ForeignObject.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline2d.h"
#include "platform/db/entities/Polyline3d.h"
#include "platform/db/entities/Text.h"
#include "platform/db/entities/imp/Subentities.h"
#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/filing/MemoryDwgFiler.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/ObjectAccess.h"
#include "platform/db/setup/BuiltInClasses.h"
#include "platform/db/setup/DefaultDrawing.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/RegAppTable.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/db/tables/imp/ContainerAccess.h"

namespace platform::db {

namespace {

constexpr const wchar_t* kBinaryDataSubclass = L"KestBinaryData";

struct TableInfo {
    const char* name;
    TableKind kind;
    AcRxClass* (*tableClass)();
};

const TableInfo kTables[] = {
    {"VPORT", TableKind::kViewport, &AcDbViewportTable::desc},
    {"LTYPE", TableKind::kLinetype, &AcDbLinetypeTable::desc},
    {"LAYER", TableKind::kLayer, &AcDbLayerTable::desc},
    {"STYLE", TableKind::kTextStyle, &AcDbTextStyleTable::desc},
    {"VIEW", TableKind::kView, &AcDbViewTable::desc},
    {"UCS", TableKind::kUcs, &AcDbUCSTable::desc},
    {"APPID", TableKind::kRegApp, &AcDbRegAppTable::desc},
    {"DIMSTYLE", TableKind::kDimStyle, &AcDbDimStyleTable::desc},
    {"BLOCK_RECORD", TableKind::kBlock, &AcDbBlockTable::desc},
};

// The pairs of one object: from its type pair (code 0) up to the next.
struct Span {
    const DxfPair* first;
    const DxfPair* last;
    std::string type() const { return first->text; }
};

class DrawingReader {
public:
    DrawingReader(AcDbDatabase& database, const DxfPairs& pairs)
        : m_database(database), m_pairs(pairs) {}

    Acad::ErrorStatus read(std::wstring& error) {
        RegisterBuiltInClasses();
        const DxfPair* at = m_pairs.data();
        const DxfPair* end = at + m_pairs.size();
        bool sawSection = false;
        while (at < end) {
            if (at->code != 0 || at->text != "SECTION" || at + 1 >= end || at[1].code != 2) {
                if (at->code == 0 && at->text == "EOF") break;
                ++at;
                continue;
            }
            sawSection = true;
            const std::string name = at[1].text;
            const DxfPair* first = at + 2;
            const DxfPair* last = first;
            while (last < end && !(last->code == 0 && last->text == "ENDSEC")) ++last;
            if (!readSection(name, first, last, error)) return Acad::eDwgNotRecoverable;
            at = last < end ? last + 1 : end;
        }
        if (!sawSection) {
            error = L"the file holds no DXF sections";
            return Acad::eDwgNotRecoverable;
        }
        finish();
        return Acad::eOk;
    }

private:
    bool readSection(const std::string& name, const DxfPair* first, const DxfPair* last,
                     std::wstring& error) {
        if (name == "HEADER") {
            ReadHeader(m_database, first, last, m_deferred);
            return true;
        }
        std::vector<Span> spans = split(first, last);
        if (name == "CLASSES") return readClasses(spans);
        if (name == "TABLES") return readTables(spans, error);
        if (name == "BLOCKS") return readBlocks(spans, error);
        if (name == "ENTITIES") {
            EnsureBlock(m_database, ACDB_MODEL_SPACE);
            for (const Span& span : spans)
                if (readObject(span, true, AcDbObjectId::kNull, error).isNull() && !error.empty())
                    return false;
            return true;
        }
        if (name == "OBJECTS") {
            for (const Span& span : spans)
                if (readObject(span, false, AcDbObjectId::kNull, error).isNull() && !error.empty())
                    return false;
            return true;
        }
        return true;
    }

    static std::vector<Span> split(const DxfPair* first, const DxfPair* last) {
        std::vector<Span> spans;
        for (const DxfPair* at = first; at < last;) {
            const DxfPair* next = at + 1;
            while (next < last && next->code != 0) ++next;
            if (at->code == 0) spans.push_back({at, next});
            at = next;
        }
        return spans;
    }

    static AcDbHandle handleOf(const Span& span) {
        AcDbHandle handle;
        for (const DxfPair* pair = span.first + 1; pair < span.last; ++pair)
            if (pair->code == 5 || pair->code == 105) {
                ParseHandle(DecodeDxfText(pair->text), handle);
                break;
            }
        return handle;
    }

    // Entries of kinds the layer does not know are kept for writing back.
    bool readClasses(const std::vector<Span>& spans) {
        for (const Span& span : spans) {
            std::wstring dxfName;
            std::vector<std::pair<int, std::string>> groups;
            for (const DxfPair* pair = span.first + 1; pair < span.last; ++pair) {
                if (pair->code == 1) dxfName = DecodeDxfText(pair->text);
                groups.emplace_back(pair->code, pair->text);
            }
            if (!dxfName.empty() && acrxFindClassByDxfName(dxfName.c_str()) == nullptr)
                DatabaseAccess::foreignClasses(m_database)[dxfName] = std::move(groups);
        }
        return true;
    }

    // Makes the object of the span, puts it under its handle and reads its groups.
    AcDbObjectId readObject(const Span& span, bool entity, AcDbObjectId owner, std::wstring& error,
                            AcRxClass* cls = nullptr) {
        const std::wstring type = DecodeDxfText(span.type());
        if (type == L"SEQEND") {
            noteSequenceEnd(span);
            return AcDbObjectId::kNull;
        }
        if (cls == nullptr) cls = classOfForm(type, span);
        if (cls != nullptr && entity != cls->isDerivedFrom(AcDbEntity::desc())) cls = nullptr;
        AcRxObject* made = cls != nullptr ? cls->create() : nullptr;
        AcDbObject* object = AcDbObject::cast(made);
        if (object == nullptr) {
            delete made;
            object = MakeForeign(entity, type);
        }

        AcDbHandle handle = handleOf(span);
        if (handle.isNull()) handle = DatabaseAccess::newHandle(m_database);
        AcDbObjectId id;
        if (DatabaseAccess::addWithHandle(m_database, object, handle, id) != Acad::eOk) {
            delete object;
            error = L"the handle " + HandleText(handle) + L" stands for two objects";
            return AcDbObjectId::kNull;
        }
        auto filer =
            std::make_unique<DxfPairFiler>(&m_database, span.first + 1, span.last, &m_deferred);
        Acad::ErrorStatus es = object->dxfInFields(filer.get());
        if (es == Acad::eOk) es = readBinaryData(*filer, *object);
        if (es == Acad::eMakeMeProxy) {
            // A later version of the class: its groups are kept as read and written back.
            object = keepAsProxy(id, entity, type);
            filer =
                std::make_unique<DxfPairFiler>(&m_database, span.first + 1, span.last, &m_deferred);
            es = object->dxfInFields(filer.get());
        }
        if (es != Acad::eOk) {
            error = L"object " + HandleText(handle) + L" (" + type + L"): " + filer->errorMessage();
            return AcDbObjectId::kNull;
        }
        while (!filer->atEndOfObject() && !filer->atExtendedData()) {
            resbuf skipped;
            if (filer->readItem(&skipped) != Acad::eOk) break;
        }
        ReadXData(*filer, ObjectAccess::xdata(*object));
        if (auto* style = AcDbTextStyleTableRecord::cast(object)) style->takeFontXData();
        if (!owner.isNull()) ObjectAccess::setOwner(*object, owner);
        if (entity) attachEntity(*static_cast<AcDbEntity*>(object));
        return id;
    }

    // POLYLINE and VERTEX stand for several kinds in a file, told apart by their flags; the
    // layer holds the 2D and 3D polylines and their vertices, and keeps meshes as they were read.
    static AcRxClass* classOfForm(const std::wstring& type, const Span& span) {
        if (type != L"POLYLINE" && type != L"VERTEX" && type != L"DIMENSION")
            return acrxFindClassByDxfName(type.c_str());
        long long flags = 0;
        for (const DxfPair* pair = span.first + 1; pair < span.last; ++pair)
            if (pair->code == 70) {
                ParseInteger(pair->text, flags);
                break;
            }
        if (type == L"DIMENSION") return DimensionClassOf(flags);
        if (type == L"POLYLINE") {
            if ((flags & 8) != 0) return AcDb3dPolyline::desc();
            return (flags & (16 | 64)) != 0 ? nullptr : AcDb2dPolyline::desc();
        }
        if ((flags & 32) != 0) return AcDb3dPolylineVertex::desc();
        return (flags & (64 | 128)) != 0 ? nullptr : AcDb2dVertex::desc();
    }

    // The bytes an application's class without a DXF form left in its binary subclass.
    Acad::ErrorStatus readBinaryData(DxfPairFiler& filer, AcDbObject& object) {
        if (!filer.atSubclassData(kBinaryDataSubclass)) return Acad::eOk;
        Bytes bytes;
        resbuf item;
        while (!filer.atEndOfObject() && !filer.atExtendedData()) {
            if (filer.readItem(&item) != Acad::eOk) return Acad::eOk;
            if (item.restype != AcDb::kDxfBinaryChunk) {
                filer.pushBackItem();
                break;
            }
            const auto* first = reinterpret_cast<const unsigned char*>(item.resval.rbinary.buf);
            bytes.insert(bytes.end(), first, first + item.resval.rbinary.clen);
        }
        MemoryDwgFiler binary(AcDb::kFileFiler, &m_database, std::move(bytes));
        return object.dwgInFields(&binary) == Acad::eMakeMeProxy ? Acad::eMakeMeProxy : Acad::eOk;
    }

    static AcDbObject* MakeForeign(bool entity, const std::wstring& type) {
        if (entity) {
            auto* made = new ForeignEntity;
            made->groups().dxfName = type;
            return made;
        }
        auto* made = new ForeignObject;
        made->groups().dxfName = type;
        return made;
    }

    // Puts an object of another kind under the id in place of the one read so far.
    AcDbObject* keepAsProxy(const AcDbObjectId& id, bool entity, const std::wstring& type) {
        std::unique_ptr<AcDbObject> dropped = id.stub()->release();
        AcDbObject* proxy = MakeForeign(entity, type);
        id.stub()->adopt(std::unique_ptr<AcDbObject>(proxy));
        ObjectAccess::attachClosed(*proxy, id.stub());
        return proxy;
    }

    static Subentities* subentitiesOf(const AcDbObjectId& id) {
        if (!id.isValid() || !id.stub()->hasObject()) return nullptr;
        auto* entity = AcDbEntity::cast(id.stub()->object());
        return entity != nullptr ? entity->subentities() : nullptr;
    }

    // The SEQEND after the members of the last entity read keeps its handle.
    void noteSequenceEnd(const Span& span) {
        const AcDbHandle handle = handleOf(span);
        DatabaseAccess::noteHandle(m_database, handle);
        if (Subentities* members = subentitiesOf(m_lastOwner)) members->setSequenceEnd(handle);
        m_lastOwner.setNull();
    }

    // An attribute or vertex belongs to the entity it names as owner, or else to the one
    // before it, when that entity takes members of its kind.
    bool attachSubentity(AcDbEntity& entity) {
        if (const auto* foreign = ForeignEntity::cast(&entity);
            foreign != nullptr && foreign->groups().dxfName != L"VERTEX" &&
            foreign->groups().dxfName != L"ATTRIB")
            return false;
        auto takes = [&](const AcDbObjectId& owner) {
            const Subentities* members = subentitiesOf(owner);
            return members != nullptr && entity.isKindOf(members->memberClass());
        };
        AcDbObjectId owner = entity.ownerId();
        if (!takes(owner)) owner = m_lastOwner;
        if (!takes(owner)) return false;
        ObjectAccess::setOwner(entity, owner);
        subentitiesOf(owner)->addRead(entity.objectId());
        return true;
    }

    void attachEntity(AcDbEntity& entity) {
        if (attachSubentity(entity)) return;
        m_lastOwner = entity.subentities() != nullptr ? entity.objectId() : AcDbObjectId::kNull;
        AcDbObjectId owner = entity.ownerId();
        if (!owner.isValid() || !owner.stub()->object()->isKindOf(AcDbBlockTableRecord::desc()))
            owner = m_currentBlock.isValid() ? m_currentBlock : m_database.modelSpaceId();
        ObjectAccess::setOwner(entity, owner);
        if (!owner.isValid()) return;
        ContainerAccess::addEntity(*AcDbBlockTableRecord::cast(owner.stub()->object()),
                                   entity.objectId());
    }

    bool readTables(const std::vector<Span>& spans, std::wstring& error) {
        AcDbSymbolTable* table = nullptr;
        for (const Span& span : spans) {
            const std::string type = span.type();
            if (type == "TABLE") {
                table = readTable(span, error);
                if (table == nullptr && !error.empty()) return false;
            } else if (type == "ENDTAB") {
                table = nullptr;
            } else if (table != nullptr) {
                const AcDbObjectId id =
                    readObject(span, false, table->objectId(), error, table->recordClass());
                if (id.isNull()) return false;
                ContainerAccess::addRecord(*table, id);
            }
        }
        return true;
    }

    AcDbSymbolTable* readTable(const Span& span, std::wstring& error) {
        std::string name;
        for (const DxfPair* pair = span.first + 1; pair < span.last && name.empty(); ++pair)
            if (pair->code == 2) name = pair->text;
        for (const TableInfo& info : kTables) {
            if (name != info.name) continue;
            const AcDbObjectId id =
                readObject(span, false, AcDbObjectId::kNull, error, info.tableClass());
            if (id.isNull()) return nullptr;
            DatabaseAccess::setTable(m_database, info.kind, id);
            return AcDbSymbolTable::cast(id.stub()->object());
        }
        return nullptr;
    }

    AcDbObjectId blockOf(const Span& span) {
        std::wstring name;
        AcDbHandle ownerHandle;
        for (const DxfPair* pair = span.first + 1; pair < span.last; ++pair) {
            if (pair->code == 330) ParseHandle(DecodeDxfText(pair->text), ownerHandle);
            if (pair->code == 2) name = DecodeDxfText(pair->text);
        }
        AcDbObjectId id;
        if (!ownerHandle.isNull() &&
            m_database.getAcDbObjectId(id, false, ownerHandle) == Acad::eOk &&
            id.objectClass() == AcDbBlockTableRecord::desc())
            return id;
        // The oldest versions name the spaces with a dollar and have no block records.
        for (const std::wstring space : {ACDB_MODEL_SPACE, ACDB_PAPER_SPACE})
            if (name.size() == space.size() && name[0] == L'$' &&
                std::equal(
                    name.begin() + 1, name.end(), space.begin() + 1,
                    [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); }))
                name = space;
        id = FindRecord(&m_database, TableKind::kBlock, name);
        if (id.isNull() && !name.empty()) id = EnsureBlock(m_database, name.c_str());
        return id;
    }

    bool readBlocks(const std::vector<Span>& spans, std::wstring& error) {
        for (const Span& span : spans) {
            const std::string type = span.type();
            if (type == "BLOCK") {
                m_currentBlock = blockOf(span);
                if (!m_currentBlock.isValid()) continue;
                readBlockBegin(span, *AcDbBlockTableRecord::cast(m_currentBlock.stub()->object()));
            } else if (type == "ENDBLK") {
                if (m_currentBlock.isValid()) {
                    auto* block = AcDbBlockTableRecord::cast(m_currentBlock.stub()->object());
                    const AcDbHandle end = handleOf(span);
                    DatabaseAccess::noteHandle(m_database, end);
                    block->setFrameHandles(block->beginHandle(), end);
                }
                m_currentBlock.setNull();
            } else if (readObject(span, true, AcDbObjectId::kNull, error).isNull() &&
                       !error.empty()) {
                return false;
            }
        }
        return true;
    }

    void readBlockBegin(const Span& span, AcDbBlockTableRecord& block) {
        DxfPairFiler filer(&m_database, span.first + 1, span.last, &m_deferred);
        resbuf item;
        AcGePoint3d origin;
        std::wstring path;
        std::wstring comments;
        Adesk::Int16 flags = 0;
        while (!filer.atEndOfObject()) {
            if (filer.readItem(&item) != Acad::eOk) break;
            if (item.restype == 10)
                origin.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
            if (item.restype == 70) flags = item.resval.rint;
            if (item.restype == 1) path = item.resval.rstring;
            if (item.restype == 4) comments = item.resval.rstring;
        }
        const AcDbHandle begin = handleOf(span);
        DatabaseAccess::noteHandle(m_database, begin);
        block.setFrameHandles(begin, block.endHandle());
        block.setBlockFlags(flags);
        // Read objects are closed: set what the frame says without the open protocol.
        ObjectAccess::open(block, AcDb::kForWrite, false);
        block.setOrigin(origin);
        block.setPathName(path.c_str());
        block.setComments(comments.c_str());
        block.close();
    }

    void resolveNames() {
        for (const DeferredName& name : m_deferred) {
            AcDbObjectId id = FindRecord(&m_database, name.table, name.name);
            if (id.isNull() && name.table == TableKind::kLayer && !name.name.empty())
                id = addLayer(name.name);
            *name.slot = id;
        }
        m_deferred.clear();
    }

    // A layer that entities name but the file's table lacks is made, as the CAD does.
    AcDbObjectId addLayer(const std::wstring& name) {
        AcDbLayerTable* layers = nullptr;
        AcDbObjectId id;
        if (acdbOpenObject(layers, m_database.layerTableId(), AcDb::kForWrite) != Acad::eOk)
            return id;
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(name.c_str());
        layer->setLinetypeObjectId(FindRecord(&m_database, TableKind::kLinetype, L"Continuous"));
        if (layers->add(id, layer) == Acad::eOk)
            layer->close();
        else
            delete layer;
        layers->close();
        return id;
    }

    void findNamedObjects() {
        for (const auto& [handle, stub] : DatabaseAccess::stubs(m_database)) {
            if (!stub->hasObject()) continue;
            AcDbObject* object = stub->object();
            if (object->isA() == AcDbDictionary::desc() && !object->ownerId().isValid()) {
                DatabaseAccess::setNamedObjects(m_database, AcDbObjectId(stub.get()));
                return;
            }
        }
    }

    // Every application that extended data names is registered, as the format wants.
    void registerApplications() {
        std::vector<std::wstring> names;
        for (const auto& [handle, stub] : DatabaseAccess::stubs(m_database))
            if (stub->hasObject())
                for (const XDataApp& app : ObjectAccess::xdata(*stub->object()))
                    names.push_back(app.name);
        AcDbRegAppTable* apps = nullptr;
        if (acdbOpenObject(apps, m_database.regAppTableId(), AcDb::kForWrite) != Acad::eOk) return;
        for (const std::wstring& name : names) {
            if (apps->has(name.c_str())) continue;
            auto* app = new AcDbRegAppTableRecord;
            if (app->setName(name.c_str()) == Acad::eOk && apps->add(app) == Acad::eOk)
                app->close();
            else
                delete app;
        }
        apps->close();
    }

    void finish() {
        findNamedObjects();
        BuildDefaultDrawing(m_database);
        resolveNames();
        registerApplications();
        const AcDbObjectId layer0 = FindRecord(&m_database, TableKind::kLayer, L"0");
        const AcDbObjectId byLayer = FindRecord(&m_database, TableKind::kLinetype, L"ByLayer");
        AcDbObjectId standard = FindRecord(&m_database, TableKind::kTextStyle, L"Standard");
        if (standard.isNull()) standard = m_database.textstyle();
        const AcDbObjectId continuous =
            FindRecord(&m_database, TableKind::kLinetype, L"Continuous");
        for (const auto& [handle, stub] : DatabaseAccess::stubs(m_database)) {
            // A layer whose line type the file lacks draws continuous lines, as the CAD does.
            if (auto* layer =
                    stub->hasObject() ? AcDbLayerTableRecord::cast(stub->object()) : nullptr;
                layer != nullptr && layer->linetypeObjectId().isNull()) {
                ObjectAccess::open(*layer, AcDb::kForWrite, false);
                layer->setLinetypeObjectId(continuous);
                layer->close();
            }
            auto* entity = stub->hasObject() ? AcDbEntity::cast(stub->object()) : nullptr;
            if (entity == nullptr) continue;
            ObjectAccess::open(*entity, AcDb::kForNotify, false);
            Adesk::Boolean wasWritable = false;
            entity->upgradeFromNotify(wasWritable);
            if (entity->layerId().isNull()) entity->setLayer(layer0, false, true);
            if (entity->linetypeId().isNull()) entity->setLinetype(byLayer);
            // A text without a style group is in Standard, whatever style is current.
            if (auto* text = AcDbText::cast(entity); text != nullptr && text->textStyle().isNull())
                text->setTextStyle(standard);
            if (auto* text = AcDbMText::cast(entity); text != nullptr && text->textStyle().isNull())
                text->setTextStyle(standard);
            entity->downgradeToNotify(wasWritable);
            entity->close();
        }
    }

    AcDbDatabase& m_database;
    const DxfPairs& m_pairs;
    std::vector<DeferredName> m_deferred;
    AcDbObjectId m_currentBlock;
    AcDbObjectId m_lastOwner;
};

// Checked in place: a decoded copy of a large drawing would cost four times its size.
bool IsUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const size_t length = lead < 0x80                   ? 1
                              : lead >= 0xC2 && lead < 0xE0 ? 2
                              : lead >= 0xE0 && lead < 0xF0 ? 3
                              : lead >= 0xF0 && lead < 0xF5 ? 4
                                                            : 0;
        if (length == 0 || i + length > bytes.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        if (length == 3) {
            const auto next = static_cast<unsigned char>(bytes[i + 1]);
            if ((lead == 0xE0 && next < 0xA0) || (lead == 0xED && next >= 0xA0)) return false;
        }
        if (length == 4) {
            const auto next = static_cast<unsigned char>(bytes[i + 1]);
            if ((lead == 0xF0 && next < 0x90) || (lead == 0xF4 && next >= 0x90)) return false;
        }
        i += length;
    }
    return true;
}

// Older files keep texts in the code page their header names.
std::string AsUtf8(std::string bytes) {
    if (IsUtf8(bytes)) return bytes;
    std::string codePage = "windows-1252";
    const size_t mark = bytes.find("$DWGCODEPAGE");
    if (mark != std::string::npos) {
        const size_t ansi = bytes.find("ANSI_", mark);
        if (ansi != std::string::npos && ansi - mark < 40)
            codePage =
                "windows-" + bytes.substr(ansi + 5, bytes.find_first_of("\r\n", ansi) - ansi - 5);
    }
    const auto decoded = platform::DecodeText(bytes, codePage);
    return decoded.ok() ? platform::WideToUtf8(decoded.value) : bytes;
}

bool IsEmpty(const AcDbDatabase& database) {
    for (const auto& [handle, stub] : DatabaseAccess::stubs(database))
        if (stub->hasObject()) return false;
    return true;
}

Acad::ErrorStatus ReadDrawing(AcDbDatabase& database, const ACHAR* fileName) {
    if (fileName == nullptr || *fileName == L'\0') return Acad::eInvalidInput;
    std::string bytes;
    std::wstring error;
    if (IsEmpty(database) && !ReadWholeFile(DiskPath(fileName), bytes, error)) {
        DatabaseAccess::setFileError(database, error);
        return Acad::eFileNotFound;
    }
    const Acad::ErrorStatus es = ReadDxfText(database, std::move(bytes));
    if (es == Acad::eOk) DatabaseAccess::setFileName(database, fileName);
    return es;
}

}  // namespace

Acad::ErrorStatus ReadDxfText(AcDbDatabase& database, std::string bytes) {
    if (!IsEmpty(database)) {
        DatabaseAccess::setFileError(database, L"the database holds a drawing already");
        return Acad::eInvalidInput;
    }
    std::wstring error;
    DxfPairs pairs;
    // The text is held once while it is split into pairs, and let go before they are read.
    bytes = AsUtf8(std::move(bytes));
    const bool split = ReadDxfPairs(bytes, pairs, error);
    bytes = std::string();
    if (!split) {
        DatabaseAccess::setFileError(database, error);
        return Acad::eDwgNotRecoverable;
    }
    const Acad::ErrorStatus es = DrawingReader(database, pairs).read(error);
    DatabaseAccess::setFileError(database, error);
    return es;
}

}  // namespace platform::db

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName, OpenMode, bool, const wchar_t*) {
    return platform::db::ReadDrawing(*this, fileName);
}

Acad::ErrorStatus AcDbDatabase::dxfIn(const ACHAR* fileName, const ACHAR*) {
    return platform::db::ReadDrawing(*this, fileName);
}
