// Saving a database as an ASCII DXF file of a version: R12 in its flat forms, later
// versions with subclasses, texts in the code page before 2007 and in UTF-8 from then on.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/WholeFile.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/PrefetchedStubs.h"
#include "platform/db/database/SaveWatch.h"
#include "platform/db/database/SavedAsNotice.h"
#include "platform/db/dxf/imp/CodePageText.h"
#include "platform/db/dxf/imp/DataStorageSection.h"
#include "platform/db/dxf/imp/DxfHeader.h"
#include "platform/db/dxf/imp/DxfVersions.h"
#include "platform/db/dxf/imp/DxfXData.h"
#include "platform/db/dxf/imp/FlatHatch.h"
#include "platform/db/dxf/imp/FlatPolyline.h"
#include "platform/db/dxf/imp/FlatText.h"
#include "platform/db/dxf/imp/NamedArrowBlocks.h"
#include "platform/db/dxf/imp/UnusedPictures.h"
#include "platform/db/dxf/imp/VersionLimits.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/ForeignObject.h"
#include "platform/db/entities/ModelerEntity.h"
#include "platform/db/entities/Region.h"
#include "platform/db/entities/imp/StoredDataMove.h"
#include "platform/db/entities/imp/Subentities.h"
#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/filing/MemoryDwgFiler.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/db/ids/TypeName.h"
#include "platform/db/objects/PerType.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/ObjectAccess.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/db/tables/TextStyleTable.h"

namespace platform::db {

namespace {

// The subclass under which an application's class without a DXF form keeps the bytes
// of its binary filer.
constexpr const wchar_t* kBinaryDataSubclass = L"KestBinaryData";

const TableKind kTableOrder[] = {TableKind::kViewport,  TableKind::kLinetype, TableKind::kLayer,
                                 TableKind::kTextStyle, TableKind::kView,     TableKind::kUcs,
                                 TableKind::kRegApp,    TableKind::kDimStyle, TableKind::kBlock};

bool Saved(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }

// Whether the object is an entity; one of a class never registered is judged by its type
// alone.
bool IsEntity(const AcDbObject& object) {
    return object.isA() != nullptr ? AcDbEntity::cast(&object) != nullptr
                                   : dynamic_cast<const AcDbEntity*>(&object) != nullptr;
}

// The drawing's own last update ($TDUPDATE, else $TDCREATE, as Julian days), as the modeler
// dates its data: "Sun Dec 20 06:44:02 2026". A drawing without either is dated at the start
// of 1970, so that saving one drawing twice writes the same data.
std::string ModelerDate(AcDbDatabase& database) {
    constexpr double kUnixEpochJulian = 2440587.5;
    double julian = kUnixEpochJulian;
    for (const wchar_t* name : {L"$TDCREATE", L"$TDUPDATE"}) {
        for (const ForeignHeaderVariable& variable : DatabaseAccess::foreignHeader(database)) {
            if (variable.name != name || variable.groups.empty()) continue;
            double read = 0.0;
            if (ParseReal(variable.groups.front().second, read) && read > kUnixEpochJulian)
                julian = read;
        }
    }
    const auto seconds =
        static_cast<std::time_t>(std::llround((julian - kUnixEpochJulian) * 86400));
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &parts));
}

// The text is handed on in pieces of about this size.
constexpr size_t kPieceBytes = 1 << 20;

class DrawingWriter {
public:
    using Write = std::function<bool(std::string_view)>;
    DrawingWriter(AcDbDatabase& database, AcDb::AcDbDwgVersion version, const Write& write)
        : m_database(database), m_version(version), m_write(write) {}

    // Hands the file text to `write` piece by piece; each object's pairs become text as soon
    // as it is written, so the drawing is held neither as pairs nor as text (a file in a code
    // page is held as text, and handed on whole). False once a piece was not written.
    bool write() {
        if (HasFlatForms(m_version)) m_filer.keepOnly(&IsFlatFormCode);
        m_filer.setVersion(m_version);
        m_filer.setLineEnd(DatabaseAccess::header(m_database).lineEnd);
        if (TextsInCodePage(m_version)) m_codePage = DatabaseAccess::header(m_database).codePage;
        if (!HasFlatForms(m_version)) MakeNamedArrowBlocks(m_database);
        m_unusedPictures = UnusedPictures(m_database);
        frameNewBlocks();
        survey();
        section("HEADER");
        DxfPairs header;
        WriteHeader(m_database, m_version, header);
        for (const DxfPair& pair : header) put(pair.code, pair.text);
        endSection();
        if (!HasFlatForms(m_version)) writeClasses();
        writeTables();
        writeBlocks();
        writeEntities();
        if (!HasFlatForms(m_version)) writeObjects();
        writeDataStorage();
        put(0, "EOF");
        flush();
        handOn();
        return m_written;
    }

    // What made the save stop before its end, other than a piece that failed to be written.
    const std::wstring& refusal() const { return m_refusal; }

private:
    bool written(const AcDbObjectId& id) const {
        return Saved(id) && !m_unusedPictures.contains(id.stub());
    }
    // An object owned, at any remove, by one left out of the file (the extension dictionary of
    // an erased entity, the entries it owns softly) is left out with it: written, it would name
    // no owner. An owner the database does not hold keeps the object, as read.
    bool ownerLeftOut(const AcDbObject& object) const {
        constexpr int kDeepestOwnership = 64;  // a chain read from a file may loop
        AcDbObjectId owner = object.ownerId();
        for (int depth = 0; depth < kDeepestOwnership; ++depth) {
            if (!owner.isValid() || owner.database() != &m_database || !owner.stub()->hasObject())
                return false;
            if (!written(owner)) return true;
            owner = owner.stub()->object()->ownerId();
        }
        return false;
    }
    void put(int code, std::string_view text) { m_filer.writePair(code, text); }
    // How the texts of a file in a code page must stand is known only once all of them are.
    void flush() {
        if (!m_codePage && m_text.size() >= kPieceBytes) handOn();
    }
    void handOn() {
        if (m_codePage) {
            m_written = m_written && m_write(CodePageFile(m_text, *m_codePage));
        } else {
            m_written = m_written && m_write(m_text);
        }
        m_text.clear();
    }
    void section(const char* name) {
        put(0, "SECTION");
        put(2, name);
    }
    void endSection() { put(0, "ENDSEC"); }

    void writeObject(const AcDbObject& object) {
        if (!m_written) return;  // a piece failed: the save has, and the rest is not made
        m_filer.watchReals();
        const auto flatText = m_flatTexts.find(&object);
        const auto flatPolyline = m_flatPolylines.find(&object);
        const auto flatHatch = m_flatHatches.find(&object);
        if (flatText != m_flatTexts.end()) {
            const auto& [lines, handles] = flatText->second;
            WriteFlatText(m_filer, static_cast<const AcDbMText&>(object), lines, handles, 0, 1);
        } else if (flatHatch != m_flatHatches.end()) {
            const auto& [lines, handles] = flatHatch->second;
            WriteFlatHatch(m_filer, static_cast<const AcDbHatch&>(object), lines, handles, 0, 1);
        } else if (flatPolyline != m_flatPolylines.end()) {
            m_filer.writePair(AcDb::kDxfStart, "POLYLINE");
            WriteFlatPolylineHead(m_filer, static_cast<const AcDbPolyline&>(object));
        } else {
            std::wstring made;
            m_filer.writeString(AcDb::kDxfStart, DxfTypeNameText(object, made));
            const auto* record = AcDbSymbolTableRecord::cast(&object);
            const DxfPairs kept = record != nullptr ? keptToWrite(*record) : DxfPairs();
            if (record != nullptr) m_filer.placeKept(kept);
            const DxfPairs* foreign = ObjectAccess::foreignSubclasses(object);
            if (foreign != nullptr) m_filer.placeForeign(*foreign);
            object.dxfOutFields(&m_filer);
            if (record != nullptr) m_filer.putUnplaced();
            if (foreign != nullptr) m_filer.putForeignLeft();
        }
        if (const AcRxClass* cls = object.isA(); cls == nullptr || !cls->isBuiltIn()) {
            m_filer.writeString(AcDb::kDxfSubclass, kBinaryDataSubclass);
            MemoryDwgFiler binary(AcDb::kFileFiler, &m_database);
            object.dwgOutFields(&binary);
            m_filer.writeBytes(AcDb::kDxfBinaryChunk, binary.bytes().data(), binary.bytes().size());
        }
        std::vector<XDataApp> xdata = ObjectAccess::xdata(const_cast<AcDbObject&>(object));
        if (const auto* style = AcDbTextStyleTableRecord::cast(&object)) {
            if (const ResBufChain font{style->fontXData()}) {
                XDataApp app{L"ACAD", {}};
                for (const resbuf* node = font->rbnext; node != nullptr; node = node->rbnext) {
                    GroupValue group;
                    FromResBuf(*node, group);
                    app.items.push_back(group);
                }
                xdata.insert(xdata.begin(), app);
            }
        }
        WriteXData(m_filer, xdata);
        if (flatText != m_flatTexts.end()) {
            const auto& [lines, handles] = flatText->second;
            WriteFlatText(m_filer, static_cast<const AcDbMText&>(object), lines, handles, 1,
                          lines.size());
        } else if (flatHatch != m_flatHatches.end()) {
            const auto& [lines, handles] = flatHatch->second;
            WriteFlatHatch(m_filer, static_cast<const AcDbHatch&>(object), lines, handles, 1,
                           lines.size());
        } else if (flatPolyline != m_flatPolylines.end())
            WriteFlatPolylineVertices(m_filer, static_cast<const AcDbPolyline&>(object),
                                      flatPolyline->second);
        if (!refuseNonFiniteReals(object)) return;
        if (const auto* entity = AcDbEntity::cast(&object);
            entity != nullptr && flatText == m_flatTexts.end() &&
            flatPolyline == m_flatPolylines.end() && flatHatch == m_flatHatches.end())
            writeSubentitiesOf(*entity);
        flush();
    }

    // The attributes or vertices of an entity follow it, closed by a SEQEND.
    bool refuseNonFiniteReals(const AcDbObject& object) {
        const std::optional<int> code = m_filer.firstNonFiniteReal();
        if (!code) return true;
        m_refusal = L"group " + std::to_wstring(*code) + L" of the object with handle " +
                    HandleText(object.objectId().handle()) +
                    L" would be written as a value that is not a finite number; nothing was "
                    L"saved";
        m_written = false;
        return false;
    }

    void writeSubentitiesOf(const AcDbEntity& entity) {
        const Subentities* members = entity.subentities();
        if (members == nullptr || !members->endsSequence()) return;
        for (const AcDbObjectId& id : members->ids())
            if (Saved(id)) writeObject(*id.stub()->object());
        put(0, "SEQEND");
        put(5, DxfHandleText(members->sequenceEnd()));
        m_filer.writeObjectId(AcDb::kDxfSoftPointerId, entity.objectId());
        m_filer.writeString(AcDb::kDxfSubclass, L"AcDbEntity");
        m_filer.writeString(AcDb::kDxfLayerName, RecordName(entity.layerId()).c_str());
    }

    // A dimension style's arrow block named in group 5, as the oldest versions keep it, is
    // written in its own group in the later ones, where a 5 is a handle.
    DxfPairs keptToWrite(const AcDbSymbolTableRecord& record) const {
        DxfPairs kept = record.keptGroups();
        const auto* style = AcDbDimStyleTableRecord::cast(&record);
        if (style == nullptr || HasFlatForms(m_version) || !Saved(style->dimblk())) return kept;
        std::erase_if(kept, [](const DxfPair& pair) { return pair.code == 5; });
        // A place whose run is left empty places nothing.
        for (size_t i = 0; i < kept.size();)
            if (kept[i].code == kPlaceCode &&
                (i + 1 == kept.size() || kept[i + 1].code == kPlaceCode))
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        return kept;
    }

    // Fresh handles for the records after the first that an entity's R12 form writes.
    std::vector<AcDbHandle> newHandles(size_t count) {
        std::vector<AcDbHandle> handles;
        for (size_t i = 0; i < count; ++i) handles.push_back(DatabaseAccess::newHandle(m_database));
        return handles;
    }

    // One walk over the drawing before anything is written. Entities that carry attributes
    // or vertices get a handle for their SEQEND (which the header's handle seed counts), the
    // classes are counted one by one (a drawing has many objects and few classes), and the
    // objects of the OBJECTS section noted: those neither entities nor tables nor records.
    void survey() {
        std::unordered_map<AcRxClass*, size_t> indexOf;
        PerType<SurveyedKind> kinds;
        for (auto& [handle, stub] : PrefetchedStubs(DatabaseAccess::stubs(m_database))) {
            if (!stub.hasObject()) continue;
            AcDbObject* object = stub.object();
            const SurveyedKind& kind = kinds.of(*object, KindOf);
            AcDbEntity* entity = kind.entity ? static_cast<AcDbEntity*>(object) : nullptr;
            if (Subentities* members = entity != nullptr ? entity->subentities() : nullptr;
                members != nullptr && members->endsSequence() && members->sequenceEnd().isNull())
                members->setSequenceEnd(DatabaseAccess::newHandle(m_database));
            // An entity of no block (one read outside any block's frame) is not written.
            if (stub.isErased() || (entity != nullptr && !written(entity->ownerId()))) continue;
            if (const auto* polyline =
                    HasFlatForms(m_version) ? AcDbPolyline::cast(object) : nullptr;
                polyline != nullptr) {
                m_flatPolylines[object] = newHandles(FlatPolylineHandles(*polyline));
            }
            if (const auto* text = HasFlatForms(m_version) ? AcDbMText::cast(object) : nullptr;
                text != nullptr) {
                auto& [lines, handles] = m_flatTexts[object];
                lines = FlatTextLines(*text);
                handles = newHandles(lines.size() - 1);
            }
            if (const auto* hatch = HasFlatForms(m_version) ? AcDbHatch::cast(object) : nullptr;
                hatch != nullptr) {
                auto& [lines, handles] = m_flatHatches[object];
                lines = FlatHatchLines(*hatch);
                handles = newHandles(lines.size() - 1);
            }
            AcRxClass* cls = object->isA();
            if (cls == nullptr)
                countUnregistered(*object);
            else if (cls == ForeignObject::desc() || cls == ForeignEntity::desc())
                ++m_foreignCounts[DxfTypeName(*object)];
            else if (!cls->isBuiltIn() || cls->listedInClassSection()) {
                const auto [at, added] = indexOf.try_emplace(cls, m_classCounts.size());
                if (added) m_classCounts.emplace_back(cls, 0);
                ++m_classCounts[at->second].second;
            }
            if (kind.modeler) surveyModelerData(*object);
            if (entity == nullptr && !kind.tableOrRecord && Saved(AcDbObjectId(&stub)) &&
                !ownerLeftOut(*object))
                m_objects.push_back(object);
        }
    }

    // What the survey asks of an object's type.
    struct SurveyedKind {
        bool entity = false;
        // A region or a body.
        bool modeler = false;
        bool tableOrRecord = false;
    };
    static SurveyedKind KindOf(const AcDbObject& object) {
        return {IsEntity(object), IsModelerKind(object),
                object.isKindOf(AcDbSymbolTable::desc()) ||
                    object.isKindOf(AcDbSymbolTableRecord::desc())};
    }

    // An object of a class its application never registered is written under the name of
    // its type, which its class reads back once registered; its entry in the class section
    // says no more than the object can.
    void countUnregistered(const AcDbObject& object) {
        UnregisteredClass& entry = m_unregistered[DxfTypeNameOf(object)];
        entry.name = TypeNameOf(object);
        entry.isEntity = dynamic_cast<const AcDbEntity*>(&object) != nullptr;
        ++entry.count;
    }

    // The class's own application name, unless its callback names another for the version
    // asked for.
    std::wstring appName(const AcRxClass& cls) const {
        std::wstring own = cls.appName();
        AppNameChangeFuncPtr callback = cls.appNameCallbackPtr();
        if (callback == nullptr) return own;
        ACHAR* name = own.data();
        callback(&cls, name, m_version);
        if (name == own.data()) return own;
        std::wstring replaced = name != nullptr ? name : L"";
        acutDelString(name);
        return replaced;
    }

    void writeClasses() {
        std::map<std::wstring, std::pair<AcRxClass*, int>> classes;
        for (const auto& [cls, count] : m_classCounts) {
            auto& entry = classes[cls->dxfName()];
            entry.first = cls;
            entry.second += count;
        }
        section("CLASSES");
        for (const auto& [dxfName, entry] : classes) {
            AcRxClass* cls = entry.first;
            const bool isEntity = cls->isDerivedFrom(AcDbEntity::desc());
            const std::wstring app = cls->isBuiltIn() ? L"ObjectDBX Classes" : appName(*cls);
            put(0, "CLASS");
            put(1, EncodeDxfText(dxfName));
            put(2, EncodeDxfText(cls->name()));
            put(3, EncodeDxfText(app));
            put(90, std::to_string(cls->proxyFlags()));
            put(91, std::to_string(entry.second));
            put(280, "0");
            put(281, isEntity ? "1" : "0");
        }
        for (const auto& [dxfName, entry] : m_unregistered) {
            if (classes.count(dxfName) != 0) continue;
            put(0, "CLASS");
            put(1, EncodeDxfText(dxfName));
            put(2, EncodeDxfText(entry.name));
            put(3, "");
            put(90, "0");
            put(91, std::to_string(entry.count));
            put(280, "0");
            put(281, entry.isEntity ? "1" : "0");
        }
        for (const auto& [dxfName, count] : m_foreignCounts) {
            const auto& entries = DatabaseAccess::foreignClasses(m_database);
            const auto entry = entries.find(dxfName);
            if (entry == entries.end()) continue;
            put(0, "CLASS");
            for (const auto& [code, text] : entry->second)
                put(code, code == 91 ? std::to_string(count) : text);
        }
        endSection();
    }

    void writeTables() {
        section("TABLES");
        for (const TableKind kind : kTableOrder) {
            const AcDbObjectId tableId = m_database.tableId(kind);
            // R12 has no block records: its blocks are named by their frames alone.
            if (!tableId.isValid() || (kind == TableKind::kBlock && HasFlatForms(m_version)))
                continue;
            const auto* table = AcDbSymbolTable::cast(tableId.stub()->object());
            put(0, "TABLE");
            m_filer.writeString(AcDb::kDxfSymbolTableName, table->dxfTableName());
            table->dxfOutFields(&m_filer);
            WriteXData(m_filer, ObjectAccess::xdata(const_cast<AcDbSymbolTable&>(*table)));
            for (const AcDbObjectId& id : table->recordIds())
                if (written(id)) writeObject(*id.stub()->object());
            put(0, "ENDTAB");
        }
        endSection();
    }

    std::vector<const AcDbBlockTableRecord*> blocks() const {
        std::vector<const AcDbBlockTableRecord*> found;
        const AcDbObjectId tableId = m_database.blockTableId();
        if (!tableId.isValid()) return found;
        for (const AcDbObjectId& id : AcDbSymbolTable::cast(tableId.stub()->object())->recordIds())
            if (written(id)) found.push_back(AcDbBlockTableRecord::cast(id.stub()->object()));
        return found;
    }

    static bool inEntitiesSection(const AcDbBlockTableRecord& block) {
        return SameName(block.name(), ACDB_MODEL_SPACE) || SameName(block.name(), ACDB_PAPER_SPACE);
    }

    void writeEntitiesOf(const AcDbBlockTableRecord& block) {
        for (const AcDbObjectId& id : block.entityIds())
            if (Saved(id)) writeObject(*id.stub()->object());
    }

    void blockFrame(const AcDbBlockTableRecord& block, bool begin) {
        const bool paper = SameName(block.name().substr(0, 12), ACDB_PAPER_SPACE);
        put(0, begin ? "BLOCK" : "ENDBLK");
        put(5, DxfHandleText(begin ? block.beginHandle() : block.endHandle()));
        m_filer.writeObjectId(AcDb::kDxfSoftPointerId, block.objectId());
        m_filer.writeString(AcDb::kDxfSubclass, L"AcDbEntity");
        if (paper) m_filer.writeInt16(AcDb::kDxfViewportVisibility, 1);
        m_filer.writeString(AcDb::kDxfLayerName, L"0");
        if (!begin) {
            m_filer.writeString(AcDb::kDxfSubclass, L"AcDbBlockEnd");
            return;
        }
        const ACHAR* text = nullptr;
        const std::wstring name = frameName(block);
        m_filer.writeString(AcDb::kDxfSubclass, L"AcDbBlockBegin");
        m_filer.writeString(AcDb::kDxfBlockName, name.c_str());
        m_filer.writeInt16(AcDb::kDxfInt16, block.blockFlags());
        m_filer.writePoint3d(AcDb::kDxfXCoord, block.origin(), kDfltPrec);
        m_filer.writeString(AcDb::kDxfDimStyleName, name.c_str());
        block.pathName(text);
        m_filer.writeString(AcDb::kDxfXRefPath, text);
        block.comments(text);
        if (*text != L'\0') m_filer.writeString(AcDb::kDxfSymTableRecComments, text);
    }

    // R12 names the spaces with a dollar.
    std::wstring frameName(const AcDbBlockTableRecord& block) const {
        if (!HasFlatForms(m_version) || !inEntitiesSection(block)) return block.name();
        return SameName(block.name(), ACDB_MODEL_SPACE) ? L"$MODEL_SPACE" : L"$PAPER_SPACE";
    }

    // Blocks added since the drawing was made or read get handles for their frame, as does
    // a frame read without its handle.
    void frameNewBlocks() {
        for (const AcDbBlockTableRecord* block : blocks()) {
            AcDbHandle begin = block->beginHandle();
            AcDbHandle end = block->endHandle();
            if (!begin.isNull() && !end.isNull()) continue;
            if (begin.isNull()) begin = DatabaseAccess::newHandle(m_database);
            if (end.isNull()) end = DatabaseAccess::newHandle(m_database);
            const_cast<AcDbBlockTableRecord*>(block)->setFrameHandles(begin, end);
        }
    }

    void writeBlocks() {
        section("BLOCKS");
        for (const AcDbBlockTableRecord* block : blocks()) {
            blockFrame(*block, true);
            if (!inEntitiesSection(*block)) writeEntitiesOf(*block);
            blockFrame(*block, false);
        }
        endSection();
    }

    void writeEntities() {
        section("ENTITIES");
        for (const AcDbBlockTableRecord* block : blocks())
            if (inEntitiesSection(*block)) writeEntitiesOf(*block);
        endSection();
    }

    // The named objects first, then every other object the sections before have not written.
    void writeObjects() {
        section("OBJECTS");
        const AcDbObjectId named = m_database.namedObjectsDictionaryId();
        if (Saved(named)) writeObject(*named.stub()->object());
        for (const AcDbObject* object : m_objects)
            if (object->objectId() != named) writeObject(*object);
        endSection();
    }

    // Older versions refuse the records before the save (VersionLimits).
    void writeDataStorage() {
        if (m_version < AcDb::kDHL_1027) return;
        const DataStorage::Groups groups = DataStorageGroups(m_database, m_madeModelerData);
        if (groups.empty()) return;
        section("ACDSDATA");
        for (const auto& [code, text] : groups) put(code, text);
        endSection();
    }

    // A region or body made in the drawing holds its modeler data in the store of the
    // versions that have one.
    void surveyModelerData(const AcDbObject& object) {
        const auto* region = AcDbRegion::cast(&object);
        const auto* body = dynamic_cast<const ModelerEntity*>(&object);
        if ((region == nullptr && body == nullptr) || m_version < AcDb::kDHL_1027) return;
        if (m_madeAt.empty()) m_madeAt = ModelerDate(m_database);
        std::string bytes = region != nullptr ? region->madeModelerBinary(m_madeAt)
                                              : body->madeModelerBinary(m_madeAt);
        if (!bytes.empty())
            m_madeModelerData.push_back({object.objectId().handle(), std::move(bytes)});
    }

    AcDbDatabase& m_database;
    AcDb::AcDbDwgVersion m_version;
    // The text not yet handed on, which the filer writes to.
    std::string m_text;
    // The code page the texts are written in, in the versions that keep them in one.
    std::optional<std::string> m_codePage;
    DxfPairFiler m_filer{&m_database, m_text};
    const Write& m_write;
    bool m_written = true;
    std::wstring m_refusal;
    // What the survey found, in the order of the handles.
    std::vector<std::pair<AcRxClass*, int>> m_classCounts;
    std::map<std::wstring, int> m_foreignCounts;
    struct UnregisteredClass {
        std::wstring name;
        bool isEntity = false;
        int count = 0;
    };
    std::map<std::wstring, UnregisteredClass> m_unregistered;
    std::vector<const AcDbObject*> m_objects;
    // Pictures of erased dimensions only, left out of the file with their parts.
    std::unordered_set<const AcDbStub*> m_unusedPictures;
    std::vector<MadeModelerData> m_madeModelerData;
    std::string m_madeAt;
    // The handles of the records after each lightweight polyline's first in R12.
    std::unordered_map<const AcDbObject*, std::vector<AcDbHandle>> m_flatPolylines;
    // Each multiline text's lines in R12, and the handles of the TEXT records after its first.
    std::unordered_map<const AcDbObject*,
                       std::pair<std::vector<std::wstring>, std::vector<AcDbHandle>>>
        m_flatTexts;
    // Each hatch's lines in R12, and the handles of the LINE records after its first.
    std::unordered_map<const AcDbObject*, std::pair<std::vector<FlatLine>, std::vector<AcDbHandle>>>
        m_flatHatches;
};

Acad::ErrorStatus SaveDrawing(AcDbDatabase& database, const ACHAR* fileName,
                              AcDb::AcDbDwgVersion version, bool becomesTheDrawingsFile) {
    if (fileName == nullptr || *fileName == L'\0') return Acad::eInvalidInput;
    DatabaseAccess::setSaveWarnings(database, {});
    if (version == AcDb::kDHL_Unknown) version = database.originalFileVersion();
    const auto refuse = [&](const std::wstring& lacking, const std::wstring& instead) {
        DatabaseAccess::setFileError(database, platform::Utf8ToWide(VersionName(version)) +
                                                   L" cannot hold " + lacking + L"; save in " +
                                                   instead);
        return Acad::eNotApplicable;
    };
    if (const std::wstring lacking = WhatVersionCannotHold(database, version); !lacking.empty())
        return refuse(lacking, L"a later version");
    if (const std::wstring text = TextVersionCannotHold(database, version); !text.empty())
        return refuse(L"the modeler text of " + text,
                      platform::Utf8ToWide(VersionName(AcDb::kDHL_1024)) + L" or earlier");
    std::vector<std::wstring> warnings = WhatVersionWritesInOtherForms(database, version);
    if (std::wstring colors = ColorsVersionCannotHold(database, version); !colors.empty())
        warnings.push_back(std::move(colors));
    std::wstring error;
    std::wstring refusal;
    const auto produce = [&](const DrawingWriter::Write& write) {
        DrawingWriter writer(database, version, write);
        const bool written = writer.write();
        refusal = writer.refusal();
        return written;
    };
    if (!ReplaceFile(DiskPath(fileName), produce, error)) {
        DatabaseAccess::setFileError(database, refusal.empty() ? error : refusal);
        return refusal.empty() ? Acad::eFileAccessErr : Acad::eInvalidInput;
    }
    DatabaseAccess::setFileError(database, L"");
    DatabaseAccess::setSaveWarnings(database, std::move(warnings));
    if (becomesTheDrawingsFile) {
        DatabaseAccess::setFileName(database, fileName);
        NotifySavedAs(database, fileName);
    }
    return Acad::eOk;
}

}  // namespace

}  // namespace platform::db

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName, bool, AcDb::AcDbDwgVersion version,
                                       const void*) {
    const std::wstring intended = fileName != nullptr ? fileName : L"";
    // A refused save leaves the file as it was.
    if (!platform::db::BeginSave(*this, intended)) {
        platform::db::AbortSave(*this);
        return Acad::eUserBreak;
    }
    const Acad::ErrorStatus es = platform::db::SaveDrawing(*this, fileName, version, true);
    if (es == Acad::eOk)
        platform::db::CompleteSave(*this, intended);
    else
        platform::db::AbortSave(*this);
    return es;
}

Acad::ErrorStatus AcDbDatabase::dxfOut(const ACHAR* fileName, int, AcDb::AcDbDwgVersion version,
                                       bool) {
    return platform::db::SaveDrawing(*this, fileName, version, false);
}
