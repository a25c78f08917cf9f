// Reading a DXF file into an empty database.

#include "platform/db/dxf/DxfReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/WholeFile.h"
#include "platform/base/strings/TextEncoding.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/data/GroupCodes.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/PrefetchedStubs.h"
#include "platform/db/dxf/DxfPairReader.h"
#include "platform/db/dxf/imp/CodePageText.h"
#include "platform/db/dxf/imp/DataStorageSection.h"
#include "platform/db/dxf/imp/DxfHeader.h"
#include "platform/db/dxf/imp/DxfVersions.h"
#include "platform/db/dxf/imp/DxfXData.h"
#include "platform/db/dxf/imp/NamedArrowBlocks.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/ForeignObject.h"
#include "platform/db/entities/MInsertBlock.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline2d.h"
#include "platform/db/entities/Polyline3d.h"
#include "platform/db/entities/Text.h"
#include "platform/db/entities/imp/Subentities.h"
#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/filing/MemoryDwgFiler.h"
#include "platform/db/objects/PerType.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/ObjectAccess.h"
#include "platform/db/setup/BuiltInClasses.h"
#include "platform/db/setup/DefaultDrawing.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/Layout.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/RegAppTable.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/db/tables/imp/ContainerAccess.h"

namespace platform::db {

namespace {

using namespace std::string_view_literals;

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
    bool is(std::string_view type) const { return first->code == 0 && first->text == type; }
};

// Whether the header is of a version before 2007, whose texts spell characters as escapes.
bool KeepsCodePageEscapes(const DxfPairs& header) {
    const auto version = std::find_if(header.begin(), header.end(), [](const DxfPair& pair) {
        return pair.code == 9 && pair.text == "$ACADVER";
    });
    return version != header.end() && version + 1 != header.end() &&
           TextsInCodePage(VersionOfName(version[1].text));
}

class DrawingReader {
public:
    DrawingReader(AcDbDatabase& database, DxfPairReader& pairs)
        : m_database(database), m_reader(pairs) {
        DatabaseAccess::startReading(m_database);
    }
    ~DrawingReader() { DatabaseAccess::endReading(m_database); }
    DrawingReader(const DrawingReader&) = delete;
    DrawingReader& operator=(const DrawingReader&) = delete;

    Acad::ErrorStatus read(std::wstring& error) {
        RegisterBuiltInClasses();
        bool sawSection = false;
        bool sawEnd = false;
        while (error.empty() && nextSpan()) {
            const Span span = current();
            if (span.is("EOF")) {
                sawEnd = true;
                break;
            }
            if (!span.is("SECTION") || span.last - span.first < 2 || span.first[1].code != 2)
                continue;
            sawSection = true;
            // A copy: reading the section reuses the span's room.
            const std::string name = span.first[1].text;
            readSection(name, span.first + 2, span.last, error);
        }
        if (error.empty()) error = m_reader.error();
        if (error.empty() && !sawSection) error = L"the file holds no DXF sections";
        if (error.empty() && !sawEnd) error = atLine(m_reader.line(), "the file ends without EOF");
        if (!error.empty()) return Acad::eDwgNotRecoverable;
        finish();
        DatabaseAccess::setReadWarnings(m_database, readWarnings());
        DatabaseAccess::header(m_database).lineEnd = m_reader.endsLinesWithCrLf() ? "\r\n" : "\n";
        return Acad::eOk;
    }

private:
    // The pairs of the next object into the span buffer, whose texts keep their room; false
    // at the end of the pairs or on a read error. The type pair of the object after it is
    // read into the slot after the span's last.
    bool nextSpan() {
        if (m_haveAhead) {
            std::swap(m_span.front(), m_span[m_count]);
        } else {
            if (m_span.empty()) m_span.emplace_back();
            if (!m_reader.next(m_span.front())) return false;
        }
        m_count = 1;
        while (true) {
            if (m_count == m_span.size()) m_span.emplace_back();
            m_haveAhead = m_reader.next(m_span[m_count]);
            if (!m_haveAhead || m_span[m_count].code == 0) break;
            ++m_count;
        }
        return m_reader.error().empty();
    }
    Span current() const { return {m_span.data(), m_span.data() + m_count}; }

    static std::wstring atLine(unsigned line, const std::string& what) {
        return L"line " + std::to_wstring(line) + L": " + platform::Utf8ToWide(what);
    }

    // The next member of the section into the span buffer; false at the section's end, with
    // `error` set when the file ends, or another section starts, before its ENDSEC.
    bool nextMember(const std::string& section, std::wstring& error) {
        const bool read = nextSpan();
        if (!m_reader.error().empty()) {
            error = m_reader.error();
            return false;
        }
        const unsigned line = read ? current().first->line : m_reader.line();
        if (read && current().is("ENDSEC")) return false;
        if (!read || current().is("SECTION") || current().is("EOF")) {
            error = atLine(line, "the " + section + " section has no ENDSEC");
            return false;
        }
        return true;
    }

    // The rest of the section's pairs after its name are in [first, last). A table or block
    // still open at the section's end is as broken as a section without its end.
    void readSection(const std::string& name, const DxfPair* first, const DxfPair* last,
                     std::wstring& error) {
        if (name == "HEADER") {
            DxfPairs header(first, last);
            while (nextMember(name, error))
                header.insert(header.end(), current().first, current().last);
            if (!error.empty()) return;
            if (KeepsCodePageEscapes(header)) {
                for (DxfPair& pair : header) DecodeCodePageEscapes(pair.text);
                m_reader.readCodePageEscapes();
            }
            ReadHeader(m_filer, m_database, header.data(), header.data() + header.size());
            return;
        }
        if (name == "ACDSDATA") {
            KeepDataStorageHead(m_database, first, last);
            while (nextMember(name, error))
                KeepDataStorageEntry(m_database, current().first, current().last);
            return;
        }
        m_table = nullptr;
        endMembers();
        if (name == "ENTITIES") EnsureBlock(m_database, ACDB_MODEL_SPACE);
        while (nextMember(name, error))
            if (!readMember(name, current(), error)) return;
        if (error.empty()) refuseOpenFrame(current().first->line, error);
    }

    // A table or block whose end has not come yet, where another one starts or the section
    // ends, is named with the line.
    void refuseOpenFrame(unsigned line, std::wstring& error) const {
        if (m_openTable)
            error = atLine(line, "the " + *m_openTable + " table has no ENDTAB");
        else if (m_openBlock)
            error = atLine(line, "the block " + *m_openBlock + " has no ENDBLK");
    }

    // The section as a view: its name is compared with several for every object.
    bool readMember(std::string_view section, const Span& span, std::wstring& error) {
        if (section == "CLASSES") return readClass(span);
        if (section == "TABLES") return readTableMember(span, error);
        // A table among the objects, where a file lost the end of its objects and the start of
        // its tables, is read as a table: records outside it would be written nowhere.
        if (section == "OBJECTS" && (m_table != nullptr || isKnownTable(span)))
            return readTableMember(span, error);
        if (const TableInfo* table = section == "OBJECTS" ? tableOfRecord(span) : nullptr)
            return readStrayRecord(*table, span, error);
        if (section == "BLOCKS") return readBlockMember(span, error);
        // A block's frame among the entities frames none of them: read as an entity of the
        // block it names, it would be written inside that block's frame and end it early.
        if (section == "ENTITIES" && (span.is("BLOCK") || span.is("ENDBLK"))) {
            note(span.first->line, L"a block's frame among the entities is not read");
            return true;
        }
        if (section == "ENTITIES" || section == "OBJECTS")
            return !readObject(span, section == "ENTITIES", AcDbObjectId::kNull, error).isNull() ||
                   error.empty();
        return true;
    }

    // The object's handle: its group 5, or 105 for a dimension style, whose 5 is a block's
    // name in the oldest versions, wherever it stands. Handle 0 stands for no object, so an
    // object that states it gets a fresh one, as does one without a handle when
    // `freshWhenNone`.
    AcDbHandle handleOf(const Span& span, bool freshWhenNone) {
        const int code = span.is("DIMSTYLE") ? 105 : 5;
        const DxfPair* stated = std::find_if(
            span.first + 1, span.last, [code](const DxfPair& pair) { return pair.code == code; });
        AcDbHandle handle;
        if (stated != span.last) ParseDxfHandle(stated->text, handle);
        if (!handle.isNull() || (stated == span.last && !freshWhenNone)) return handle;
        if (stated != span.last)
            note(stated->line, L"the handle names no object; the object was given a fresh one");
        return DatabaseAccess::newHandle(m_database);
    }

    // Notes what the reader itself mends, once a text, with the line it first stood on.
    void note(unsigned line, const std::wstring& what) {
        const auto [at, added] = m_notes.try_emplace(what, Noted{line, 0});
        if (!added) ++at->second.repeats;
    }

    std::vector<std::wstring> readWarnings() const {
        std::vector<std::wstring> warnings = m_filer.readWarnings();
        for (const auto& [what, noted] : m_notes) {
            std::wstring text = L"line " + std::to_wstring(noted.line) + L": " + what;
            if (noted.repeats > 0)
                text += L" (and " + std::to_wstring(noted.repeats) + L" more times)";
            warnings.push_back(std::move(text));
        }
        warnings.insert(warnings.end(), m_unplacedNotes.begin(), m_unplacedNotes.end());
        return warnings;
    }

    // Entries of kinds the layer does not know are kept for writing back.
    bool readClass(const Span& span) {
        std::wstring dxfName;
        std::vector<std::pair<int, std::string>> groups;
        for (const DxfPair* pair = span.first + 1; pair < span.last; ++pair) {
            if (pair->code == 1) dxfName = DecodeDxfText(pair->text);
            long long number = 0;
            if (KindOfCode(pair->code) == ValueKind::kInt16 ||
                KindOfCode(pair->code) == ValueKind::kInt32) {
                if (!ParseInteger(pair->text, number)) {
                    note(pair->line, L"a class's group " + std::to_wstring(pair->code) +
                                         L" holds no number; read as 0");
                    groups.emplace_back(pair->code, "0");
                    continue;
                }
            }
            groups.emplace_back(pair->code, pair->text);
        }
        if (!dxfName.empty() && acrxFindClassByDxfName(dxfName.c_str()) == nullptr)
            DatabaseAccess::foreignClasses(m_database)[dxfName] = std::move(groups);
        return true;
    }

    struct ObjectType {
        std::wstring name;
        // The class registered under the name.
        AcRxClass* named;
    };

    // A drawing has few kinds of objects: each type as the file spells it is decoded and
    // looked up once.
    const ObjectType& typeOf(const Span& span) {
        auto [at, added] = m_types.try_emplace(span.first->text);
        if (added) {
            at->second.name = DecodeDxfText(span.first->text);
            at->second.named = acrxFindClassByDxfName(at->second.name.c_str());
        }
        return at->second;
    }

    // Makes the object of the span, puts it under its handle and reads its groups.
    AcDbObjectId readObject(const Span& span, bool entity, AcDbObjectId owner, std::wstring& error,
                            AcRxClass* cls = nullptr) {
        const ObjectType& kind = typeOf(span);
        const std::wstring& type = kind.name;
        if (type == L"SEQEND"sv) {
            noteSequenceEnd(span);
            return AcDbObjectId::kNull;
        }
        if (cls == nullptr) cls = classOfForm(kind, span);
        if (cls != nullptr && entity != cls->isDerivedFrom(AcDbEntity::desc())) cls = nullptr;
        AcRxObject* made = cls != nullptr ? cls->create() : nullptr;
        AcDbObject* object = AcDbObject::cast(made);
        if (object == nullptr) {
            delete made;
            object = MakeForeign(entity, type);
        }

        const AcDbHandle handle = handleOf(span, true);
        AcDbObjectId id;
        if (DatabaseAccess::addWithHandle(m_database, object, handle, id) != Acad::eOk) {
            delete object;
            error = L"the handle " + HandleText(handle) + L" stands for two objects";
            return AcDbObjectId::kNull;
        }
        DxfPairFiler& filer = m_filer;
        filer.readFrom(span.first + 1, span.last);
        Acad::ErrorStatus es = object->dxfInFields(&filer);
        if (es == Acad::eOk) es = readBinaryData(filer, *object);
        if (es == Acad::eMakeMeProxy) {
            // A later version of the class: its groups are kept as read and written back.
            object = keepAsProxy(id, entity, type);
            filer.readFrom(span.first + 1, span.last);
            es = object->dxfInFields(&filer);
        }
        if (es != Acad::eOk) {
            error = L"object " + HandleText(handle) + L" (" + type + L"): " + filer.errorMessage();
            return AcDbObjectId::kNull;
        }
        filer.keepForeignRest();
        ObjectAccess::setForeignSubclasses(*object, filer.takeForeignSubclasses());
        while (!filer.atEndOfObject() && !filer.atExtendedData()) {
            resbuf skipped;
            if (filer.readItem(&skipped) != Acad::eOk) break;
        }
        if (const size_t unnamed = ReadXData(filer, ObjectAccess::xdata(*object)); unnamed > 0)
            note(span.first->line, L"the extended data of the " + type + L" " + HandleText(handle) +
                                       L" names no application; " + std::to_wstring(unnamed) +
                                       (unnamed == 1 ? L" group is" : L" groups are") +
                                       L" left out");
        if (auto* style = AcDbTextStyleTableRecord::cast(object)) style->takeFontXData();
        if (!owner.isNull()) ObjectAccess::setOwner(*object, owner);
        if (entity) attachEntity(*static_cast<AcDbEntity*>(object), span);
        if (!entity && m_layoutKind.of(*object, IsLayout)) m_layoutsRead.push_back(id);
        return id;
    }

    // POLYLINE and VERTEX stand for several kinds in a file, told apart by their flags; the
    // layer holds the 2D and 3D polylines and their vertices, and keeps meshes as they were read.
    // An INSERT repeated in columns or rows is a grid of references.
    // Flags outside the eight bits of the form tell no kind apart: such an object is of the
    // first kind, its flags kept as read. Of repeated flags the last decides, as it is the one
    // the object keeps and writes; a flag before the first subclass marker is the object's
    // too, as other readers take it.
    AcRxClass* classOfForm(const ObjectType& kind, const Span& span) {
        // As views, the names compare by their lengths first.
        const std::wstring_view type = kind.name;
        if (type == L"INSERT"sv)
            return isGrid(span) ? AcDbMInsertBlock::desc() : AcDbBlockReference::desc();
        if (type != L"POLYLINE"sv && type != L"VERTEX"sv && type != L"DIMENSION"sv)
            return kind.named;
        const DxfPair* last = nullptr;
        const DxfPair* const end = ownGroupsEnd(span);
        for (const DxfPair* pair = span.first + 1; pair < end; ++pair)
            if (pair->code == 70) last = pair;
        long long flags = 0;
        if (last != nullptr) {
            ParseInteger(last->text, flags);
            if (flags < 0 || flags > 255) {
                note(last->line, L"the flags " + std::to_wstring(flags) + L" of a " + kind.name +
                                     L" tell none of its forms; read as its first form");
                flags = 0;
            }
        }
        if (type == L"DIMENSION"sv) return DimensionClassOf(flags);
        if (type == L"POLYLINE"sv) {
            if ((flags & 8) != 0) return AcDb3dPolyline::desc();
            return (flags & (16 | 64)) != 0 ? nullptr : AcDb2dPolyline::desc();
        }
        if ((flags & 32) != 0) return AcDb3dPolylineVertex::desc();
        return (flags & (64 | 128)) != 0 ? nullptr : AcDb2dVertex::desc();
    }

    // The object's groups end where its extended data begins: a 70 there is no flag of its own.
    static const DxfPair* ownGroupsEnd(const Span& span) {
        return std::find_if(span.first + 1, span.last, [](const DxfPair& pair) {
            return pair.code >= AcDb::kDxfXdAsciiString;
        });
    }

    static bool isGrid(const Span& span) {
        const DxfPair* const end = ownGroupsEnd(span);
        for (const DxfPair* pair = span.first + 1; pair < end; ++pair) {
            long long count = 0;
            if (pair->code == 100 && pair->text == "AcDbMInsertBlock") return true;
            if ((pair->code == 70 || pair->code == 71) && ParseInteger(pair->text, count) &&
                count > 1)
                return true;
        }
        return false;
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
        const Acad::ErrorStatus es = object.dwgInFields(&binary);
        if (es == Acad::eMakeMeProxy) return es;
        if (binary.filerStatus() == Acad::eOk) {
            // The data's copy of the extended data gives way to the file's own groups after it.
            ObjectAccess::xdata(object).clear();
            return Acad::eOk;
        }
        // What the class would write of a part read would be neither these data nor valid.
        filer.note(L"the binary data of a " + std::wstring(object.isA()->name()) +
                   L" holds values its class does not take; the object is kept as read");
        return Acad::eMakeMeProxy;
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
        const AcDbHandle handle = handleOf(span, false);
        DatabaseAccess::noteHandle(m_database, handle);
        if (Subentities* members = subentitiesOf(m_lastOwner)) members->setSequenceEnd(handle);
        m_lastOwner.setNull();
    }

    // An owner's members follow it within its block's frame and section only: an attribute
    // or vertex after the frame's end is not of the last entity inside it.
    void endMembers() { m_lastOwner.setNull(); }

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

    // Whether the entities after an owner are its members: a polyline's vertices always
    // follow it, a block reference's attributes only when it announces them (66 = 1).
    static bool announcesMembers(const Subentities& members, const Span& span) {
        long long announced = 0;
        return members.alwaysEndsSequence() ||
               (ParseInteger(groupText(span, 66), announced) && announced == 1);
    }

    // An entity without its owner's handle, as in R12, is in the block being read, or else in
    // the space its group 67 names, made when the file has not named it yet.
    void attachEntity(AcDbEntity& entity, const Span& span) {
        if (attachSubentity(entity)) return;
        const Subentities* members = entity.subentities();
        m_lastOwner = members != nullptr && announcesMembers(*members, span) ? entity.objectId()
                                                                             : AcDbObjectId::kNull;
        AcDbObjectId owner = entity.ownerId();
        long long paper = 0;
        if (!owner.isValid() || !owner.stub()->object()->isKindOf(AcDbBlockTableRecord::desc()))
            owner = m_currentBlock.isValid() ? m_currentBlock
                    : ParseInteger(groupText(span, 67), paper) && paper == 1
                        ? EnsureBlock(m_database, ACDB_PAPER_SPACE)
                        : EnsureBlock(m_database, ACDB_MODEL_SPACE);
        ObjectAccess::setOwner(entity, owner);
        if (!owner.isValid()) return;
        ContainerAccess::addEntity(*AcDbBlockTableRecord::cast(owner.stub()->object()),
                                   entity.objectId());
    }

    bool readTableMember(const Span& span, std::wstring& error) {
        const std::string type = span.type();
        if (type == "TABLE") {
            refuseOpenFrame(span.first->line, error);
            if (!error.empty()) return false;
            m_openTable = groupText(span, 2);
            m_table = readTable(span, error);
            return m_table != nullptr || error.empty();
        }
        if (type == "ENDTAB") {
            m_openTable.reset();
            m_table = nullptr;
        } else if (m_table != nullptr) {
            return readRecord(*m_table, span, error);
        } else if (const TableInfo* info = tableOfRecord(span)) {
            // A record after its table's end, before the next table, is still of its table.
            return readStrayRecord(*info, span, error);
        }
        return true;
    }

    bool readRecord(AcDbSymbolTable& table, const Span& span, std::wstring& error) {
        const AcDbObjectId id =
            readObject(span, false, table.objectId(), error, table.recordClass());
        if (id.isNull()) return false;
        ContainerAccess::addRecord(table, id);
        return true;
    }

    // The table whose records are of the span's type, which is the table's name.
    static const TableInfo* tableOfRecord(const Span& span) {
        const auto found = std::find_if(std::begin(kTables), std::end(kTables),
                                        [&](const TableInfo& info) { return span.is(info.name); });
        return found != std::end(kTables) ? found : nullptr;
    }

    // A record among the objects, where a file lost the start of its table, goes into the
    // table of its type, made if the file has none: outside one it would be written nowhere,
    // and what names it would name nothing in the next read.
    bool readStrayRecord(const TableInfo& info, const Span& span, std::wstring& error) {
        AcDbObjectId tableId = m_database.tableId(info.kind);
        if (!tableId.isValid()) {
            auto* made = AcDbObject::cast(info.tableClass()->create());
            if (m_database.addAcDbObject(tableId, made) != Acad::eOk) {
                delete made;
                return true;
            }
            made->close();
            DatabaseAccess::setTable(m_database, info.kind, tableId);
        }
        return readRecord(*AcDbSymbolTable::cast(tableId.stub()->object()), span, error);
    }

    // The text of the object's first group of the code, or an empty text.
    static std::string groupText(const Span& span, int code) {
        for (const DxfPair* pair = span.first + 1; pair < span.last; ++pair)
            if (pair->code == code) return pair->text;
        return {};
    }

    static bool isKnownTable(const Span& span) {
        if (!span.is("TABLE")) return false;
        const std::string name = groupText(span, 2);
        return std::any_of(std::begin(kTables), std::end(kTables),
                           [&](const TableInfo& info) { return name == info.name; });
    }

    AcDbSymbolTable* readTable(const Span& span, std::wstring& error) {
        const std::string name = groupText(span, 2);
        for (const TableInfo& info : kTables) {
            if (name != info.name) continue;
            const AcDbObjectId earlier = m_database.tableId(info.kind);
            const AcDbObjectId id =
                readObject(span, false, AcDbObjectId::kNull, error, info.tableClass());
            if (id.isNull()) return nullptr;
            DatabaseAccess::setTable(m_database, info.kind, id);
            auto* table = AcDbSymbolTable::cast(id.stub()->object());
            if (earlier.isValid() && earlier != id) takeRecords(earlier, *table);
            return table;
        }
        return nullptr;
    }

    // The records of a table read or made before (a block made for an entity ahead of the
    // tables, the records of an earlier table of the kind) go into the table read: left in one
    // the drawing no longer names, they and what they hold would be written nowhere.
    static void takeRecords(AcDbObjectId earlier, AcDbSymbolTable& table) {
        auto* from = AcDbSymbolTable::cast(earlier.stub()->object());
        if (from == nullptr) return;
        for (const AcDbObjectId& record : from->recordIds())
            if (AcDbObject* object = record.stub()->object())
                ObjectAccess::setOwner(*object, table.objectId());
        ContainerAccess::moveRecords(*from, table);
    }

    AcDbObjectId blockOf(const Span& span) {
        std::wstring name;
        AcDbHandle ownerHandle;
        for (const DxfPair* pair = span.first + 1; pair < span.last; ++pair) {
            if (pair->code == 330) ParseDxfHandle(pair->text, ownerHandle);
            if (pair->code == 2) name = DecodeDxfText(pair->text);
        }
        AcDbObjectId id;
        if (!ownerHandle.isNull() &&
            m_database.getAcDbObjectId(id, false, ownerHandle) == Acad::eOk &&
            id.objectClass() == AcDbBlockTableRecord::desc())
            return id;
        // A frame without a name is a block of its own, as the oldest versions save a block
        // whose record has none.
        if (name.empty()) return AddBlockAsRead(m_database, name);
        // The oldest versions name the spaces with a dollar and have no block records.
        for (const std::wstring space : {ACDB_MODEL_SPACE, ACDB_PAPER_SPACE})
            if (name.size() == space.size() && name[0] == L'$' &&
                std::equal(
                    name.begin() + 1, name.end(), space.begin() + 1,
                    [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); }))
                name = space;
        id = FindRecord(&m_database, TableKind::kBlock, name);
        if (id.isNull()) id = EnsureBlock(m_database, name.c_str());
        // A name the table refuses still frames a block of its own: a record read from the
        // block table may hold it, and the oldest versions save such a record as its frame.
        // So does a second frame of a name, as those versions save each of two records of one
        // name (the records of two block tables) as a frame.
        if (id.isNull() || m_framedByName.contains(id)) id = AddBlockAsRead(m_database, name);
        m_framedByName.insert(id);
        return id;
    }

    bool readBlockMember(const Span& span, std::wstring& error) {
        const std::string type = span.type();
        if (type == "BLOCK" || type == "ENDBLK") endMembers();
        if (type == "BLOCK") {
            refuseOpenFrame(span.first->line, error);
            if (!error.empty()) return false;
            m_openBlock = groupText(span, 2);
            m_currentBlock = blockOf(span);
            if (m_currentBlock.isValid())
                readBlockBegin(span, *AcDbBlockTableRecord::cast(m_currentBlock.stub()->object()));
        } else if (type == "ENDBLK") {
            m_openBlock.reset();
            if (m_currentBlock.isValid()) {
                auto* block = AcDbBlockTableRecord::cast(m_currentBlock.stub()->object());
                const AcDbHandle end = handleOf(span, false);
                DatabaseAccess::noteHandle(m_database, end);
                block->setFrameHandles(block->beginHandle(), end);
            }
            m_currentBlock.setNull();
        } else if (readObject(span, isEntityBetweenFrames(span), AcDbObjectId::kNull, error)
                       .isNull() &&
                   !error.empty()) {
            return false;
        }
        return true;
    }

    // Among the blocks an object of a kind that is no entity (a layout a program wrote
    // there), outside any block's frame, is read as that object.
    bool isEntityBetweenFrames(const Span& span) {
        if (m_currentBlock.isValid()) return true;
        const AcRxClass* named = typeOf(span).named;
        return named == nullptr || named->isDerivedFrom(AcDbEntity::desc());
    }

    void readBlockBegin(const Span& span, AcDbBlockTableRecord& block) {
        DxfPairFiler& filer = m_filer;
        filer.readFrom(span.first + 1, span.last);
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
        const AcDbHandle begin = handleOf(span, false);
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

    // A drawing names a few records many times over: each name as written is looked up once.
    void resolveNames() {
        std::map<TableKind, std::unordered_map<const std::wstring*, AcDbObjectId>> found;
        for (const DeferredName& name : m_deferred.references) {
            auto [entry, added] = found[name.table].try_emplace(name.name);
            if (added) {
                entry->second = FindRecord(&m_database, name.table, *name.name);
                if (entry->second.isNull() && name.table == TableKind::kLayer &&
                    !name.name->empty())
                    entry->second = addLayer(*name.name);
            }
            *name.slot = entry->second;
        }
        m_deferred = DeferredNames();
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

    // A layout whose block record was read under a handle the layout did not know (one given
    // afresh), or that names as its block what the block table does not hold, is the layout
    // its block record names.
    void relinkLayouts() {
        PerType<bool> blockRecords;
        const auto isBlockRecord = [](const AcDbObject& object) {
            return AcDbBlockTableRecord::cast(&object) != nullptr;
        };
        const AcDbObjectId tableId = m_database.blockTableId();
        const auto* table =
            tableId.isValid() ? AcDbSymbolTable::cast(tableId.stub()->object()) : nullptr;
        for (auto& [handle, stub] : PrefetchedStubs(DatabaseAccess::stubs(m_database))) {
            const auto* block = stub.hasObject() && blockRecords.of(*stub.object(), isBlockRecord)
                                    ? static_cast<AcDbBlockTableRecord*>(stub.object())
                                    : nullptr;
            if (block == nullptr || block->getLayoutId().isNull() ||
                !block->getLayoutId().stub()->hasObject())
                continue;
            auto* layout = AcDbLayout::cast(block->getLayoutId().stub()->object());
            if (layout == nullptr ||
                (table != nullptr && table->has(layout->getBlockTableRecordId())))
                continue;
            ObjectAccess::open(*layout, AcDb::kForWrite, false);
            layout->setBlockTableRecordId(AcDbObjectId(&stub));
            layout->close();
        }
    }

    // The first name "LayoutN" the dictionary does not hold.
    static std::wstring FreeLayoutName(const AcDbDictionary& layouts) {
        for (int number = 1;; ++number)
            if (std::wstring name = L"Layout" + std::to_wstring(number); !layouts.has(name.c_str()))
                return name;
    }

    // A layout read where no dictionary owns it (among the blocks) joins the drawing's
    // layouts under its name, or a free one when it has none, where the next read finds it;
    // a layout holding the name keeps it.
    void placeOwnerlessLayouts() {
        AcDbDictionary* layouts = nullptr;
        if (acdbOpenObject(layouts, m_database.layoutDictionaryId(), AcDb::kForWrite) != Acad::eOk)
            return;
        // In the order of their handles, as a walk over the drawing would meet them.
        std::sort(
            m_layoutsRead.begin(), m_layoutsRead.end(),
            [](const AcDbObjectId& a, const AcDbObjectId& b) { return a.handle() < b.handle(); });
        for (const AcDbObjectId& read : m_layoutsRead) {
            AcDbStub* stub = read.stub();
            if (!stub->hasObject() || AcDbLayout::cast(stub->object()) == nullptr) continue;
            auto* layout = static_cast<AcDbLayout*>(stub->object());
            const ACHAR* named = nullptr;
            if (layout->ownerId().isValid() || layout->getLayoutName(named) != Acad::eOk) continue;
            std::wstring name = named != nullptr ? named : L"";
            if (layouts->has(name.c_str())) continue;
            if (name.empty()) {
                name = FreeLayoutName(*layouts);
                ObjectAccess::open(*layout, AcDb::kForWrite, false);
                layout->setLayoutName(name.c_str());
                layout->close();
            }
            AcDbObjectId id;
            layouts->setAt(name.c_str(), layout, id);
        }
        layouts->close();
    }

    void findNamedObjects() {
        for (auto& [handle, stub] : DatabaseAccess::stubs(m_database)) {
            if (!stub.hasObject()) continue;
            AcDbObject* object = stub.object();
            if (object->isA() == AcDbDictionary::desc() && !object->ownerId().isValid()) {
                DatabaseAccess::setNamedObjects(m_database, AcDbObjectId(&stub));
                return;
            }
        }
    }

    // Every application that extended data names is registered, as the format wants.
    void registerApplications(const std::vector<std::wstring>& names) {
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

    // What finishing asks of an object's type.
    struct FinishedKind {
        bool entity = false;
        bool layer = false;
        bool text = false;
        bool mtext = false;
        bool reference = false;
        bool dimensionStyle = false;
    };
    static FinishedKind KindOf(const AcDbObject& object) {
        return {AcDbEntity::cast(&object) != nullptr,
                AcDbLayerTableRecord::cast(&object) != nullptr,
                AcDbText::cast(&object) != nullptr,
                AcDbMText::cast(&object) != nullptr,
                AcDbBlockReference::cast(&object) != nullptr,
                AcDbDimStyleTableRecord::cast(&object) != nullptr};
    }

    // The oldest versions name a dimension style's arrow block in its group 5, which the
    // style keeps as read: the block of that name the drawing holds is the style's arrow
    // block, which later versions write in its own group.
    void takeArrowBlockByName(AcDbDimStyleTableRecord& style) {
        if (!style.dimblk().isNull()) return;
        const std::wstring name = ArrowBlockNamed(style);
        if (name.empty()) return;
        const AcDbObjectId block = FindRecord(&m_database, TableKind::kBlock, name);
        if (block.isNull()) {
            const ACHAR* styleName = L"";
            style.getName(styleName);
            m_unplacedNotes.push_back(L"the DIMSTYLE " + std::wstring(styleName) +
                                      L" names the arrow block " + name +
                                      L", which the drawing lacks; kept with its name, as an "
                                      L"empty block of it in later versions");
            return;
        }
        ObjectAccess::open(style, AcDb::kForWrite, false);
        style.setDimblk(block);
        style.close();
    }

    // A reference to a block the drawing lacks keeps the name, and the user hears of it.
    void noteMissingBlock(const AcDbBlockReference& reference) {
        const std::wstring& name = reference.missingBlockName();
        if (!name.empty())
            m_unplacedNotes.push_back(L"the " + DxfTypeName(reference) + L" " +
                                      HandleText(reference.objectId().handle()) +
                                      L" names the block " + name +
                                      L", which the drawing lacks; kept with its name");
    }

    void finish() {
        findNamedObjects();
        relinkLayouts();
        BuildDefaultDrawing(m_database, m_layoutsRead);
        placeOwnerlessLayouts();
        resolveNames();
        const AcDbObjectId layer0 = FindRecord(&m_database, TableKind::kLayer, L"0");
        const AcDbObjectId byLayer = FindRecord(&m_database, TableKind::kLinetype, L"ByLayer");
        AcDbObjectId standard = FindRecord(&m_database, TableKind::kTextStyle, L"Standard");
        if (standard.isNull()) standard = m_database.textstyle();
        const AcDbObjectId continuous =
            FindRecord(&m_database, TableKind::kLinetype, L"Continuous");
        std::vector<std::wstring> applications;
        PerType<FinishedKind> kinds;
        for (auto& [handle, stub] : PrefetchedStubs(DatabaseAccess::stubs(m_database))) {
            if (!stub.hasObject()) continue;
            AcDbObject* object = stub.object();
            for (const XDataApp& app : ObjectAccess::xdata(*object))
                applications.push_back(app.name);
            const FinishedKind& kind = kinds.of(*object, KindOf);
            if (kind.dimensionStyle)
                takeArrowBlockByName(*static_cast<AcDbDimStyleTableRecord*>(object));
            auto* entity = kind.entity ? static_cast<AcDbEntity*>(object) : nullptr;
            // A layer whose line type the file lacks draws continuous lines, as the CAD does.
            if (auto* layer = kind.layer ? static_cast<AcDbLayerTableRecord*>(object) : nullptr;
                layer != nullptr && layer->linetypeObjectId().isNull()) {
                ObjectAccess::open(*layer, AcDb::kForWrite, false);
                layer->setLinetypeObjectId(continuous);
                layer->close();
            }
            if (entity == nullptr) continue;
            if (kind.reference) noteMissingBlock(*static_cast<AcDbBlockReference*>(entity));
            auto* text = kind.text ? static_cast<AcDbText*>(entity) : nullptr;
            auto* mtext = kind.mtext ? static_cast<AcDbMText*>(entity) : nullptr;
            if (!entity->layerId().isNull() && !entity->linetypeId().isNull() &&
                (text == nullptr || !text->textStyle().isNull()) &&
                (mtext == nullptr || !mtext->textStyle().isNull()))
                continue;
            // Still part of reading: open as a new object, which keeps no state for undo.
            ObjectAccess::attach(*entity, &stub);
            if (entity->layerId().isNull()) entity->setLayer(layer0, false, true);
            if (entity->linetypeId().isNull()) entity->setLinetype(byLayer);
            // A text without a style group is in Standard, whatever style is current.
            if (text != nullptr && text->textStyle().isNull()) text->setTextStyle(standard);
            if (mtext != nullptr && mtext->textStyle().isNull()) mtext->setTextStyle(standard);
            ObjectAccess::attachClosed(*entity, &stub);
        }
        registerApplications(applications);
    }

    AcDbDatabase& m_database;
    DxfPairReader& m_reader;
    // The pairs of the object being read: the first `m_count` of `m_span`, and after them
    // the type pair of the next object when `m_haveAhead`.
    std::vector<DxfPair> m_span;
    size_t m_count = 0;
    bool m_haveAhead = false;
    AcDbSymbolTable* m_table = nullptr;
    // The names of the table and the block begun and not yet ended, as the file spells them.
    std::optional<std::string> m_openTable;
    std::optional<std::string> m_openBlock;
    DeferredNames m_deferred;
    std::unordered_map<std::string, ObjectType> m_types;
    // Declared after what it refers to.
    DxfPairFiler m_filer{&m_database, nullptr, nullptr, &m_deferred};
    AcDbObjectId m_currentBlock;
    AcDbObjectId m_lastOwner;
    // The blocks a frame found by its name, which a later frame of the name does not join.
    std::set<AcDbObjectId> m_framedByName;
    struct Noted {
        unsigned line;
        int repeats;
    };
    std::map<std::wstring, Noted> m_notes;
    // The layouts read, which finishing places in the layout dictionary when nothing owns them.
    std::vector<AcDbObjectId> m_layoutsRead;
    PerType<bool> m_layoutKind;
    static bool IsLayout(const AcDbObject& object) { return AcDbLayout::cast(&object) != nullptr; }
    // What the reader notes of the drawing as a whole, after its lines have been read.
    std::vector<std::wstring> m_unplacedNotes;
};

// Read once through before the pairs are, so a drawing is streamed only when no code page
// has to be applied to the whole of it first.
bool IsUtf8File(platform::ChunkedFileReader& file, bool& utf8, std::wstring& error) {
    constexpr size_t kChunkBytes = 1 << 20;
    std::string chunk(kChunkBytes, '\0');
    // The start of a sequence that the chunk before cut off.
    size_t kept = 0;
    size_t got = 0;
    do {
        if (!file.ReadSome(chunk.data() + kept, kChunkBytes - kept, got, error)) return false;
        const std::string_view read(chunk.data(), kept + got);
        bool bad = false;
        const size_t whole = platform::ValidUtf8Prefix(read, bad);
        if (bad) {
            utf8 = false;
            return file.Rewind(error);
        }
        kept = read.size() - whole;
        std::memmove(chunk.data(), chunk.data() + whole, kept);
    } while (got != 0);
    utf8 = kept == 0;
    return file.Rewind(error);
}

// The version and code page the header sections give, read from the pairs before the text is
// decoded: the last value of each, as the drawing read keeps.
struct TextEncodingOfFile {
    std::string version;
    std::string codePage = DatabaseHeader{}.codePage;
};

TextEncodingOfFile EncodingOfHeaders(std::string_view bytes) {
    TextEncodingOfFile found;
    DxfPairReader pairs(bytes);
    DxfPair pair;
    bool sectionStarts = false;
    bool inHeader = false;
    std::string variable;
    while (pairs.next(pair)) {
        if (pair.code == 0) {
            sectionStarts = pair.text == "SECTION";
            inHeader = false;
            continue;
        }
        if (sectionStarts && pair.code == 2) inHeader = pair.text == "HEADER";
        sectionStarts = false;
        if (!inHeader) continue;
        if (pair.code == 9) {
            variable = pair.text;
            continue;
        }
        if (variable == "$ACADVER") {
            found.version = pair.text;
        } else if (variable == "$DWGCODEPAGE") {
            DecodeCodePageEscapes(pair.text);
            if (IsCodePageName(pair.text)) found.codePage = pair.text;
        }
        variable.clear();
    }
    return found;
}

// Older files keep texts in the code page their header names, the versions from 2007 on in
// UTF-8. Bytes that are neither are decided here, once: each becomes U+FFFD, so a save
// writes valid text that reads back as it was read; `replaced` says whether any did. The
// code page is taken as the writer takes the one it writes, so that a saved file reads back
// with the characters it was written with.
std::string AsUtf8(std::string bytes, bool& replaced) {
    replaced = false;
    if (platform::IsValidUtf8(bytes)) return bytes;
    const TextEncodingOfFile header = EncodingOfHeaders(bytes);
    if (TextsInCodePage(VersionOfName(header.version))) {
        const std::string encoding = CodePageEncoding(header.codePage);
        if (!encoding.empty()) {
            const auto decoded = platform::DecodeText(bytes, encoding);
            if (decoded.ok()) return platform::WideToUtf8(decoded.value);
        }
    }
    replaced = true;
    return platform::WideToUtf8(platform::Utf8ToWide(bytes));
}

bool IsEmpty(const AcDbDatabase& database) {
    for (const auto& [handle, stub] : DatabaseAccess::stubs(database))
        if (stub.hasObject()) return false;
    return true;
}

Acad::ErrorStatus ReadPairs(AcDbDatabase& database, DxfPairReader& pairs) {
    std::wstring error;
    const Acad::ErrorStatus es = DrawingReader(database, pairs).read(error);
    DatabaseAccess::setFileError(database, error);
    return es;
}

Acad::ErrorStatus RefuseFull(AcDbDatabase& database) {
    DatabaseAccess::setFileError(database, L"the database holds a drawing already");
    return Acad::eInvalidInput;
}

Acad::ErrorStatus ReadDrawing(AcDbDatabase& database, const ACHAR* fileName) {
    if (fileName == nullptr || *fileName == L'\0') return Acad::eInvalidInput;
    if (!IsEmpty(database)) return RefuseFull(database);
    const std::string path = DiskPath(fileName);
    platform::ChunkedFileReader file;
    std::wstring error;
    bool utf8 = false;
    std::string bytes;
    if (!file.Open(path, error) || !IsUtf8File(file, utf8, error) ||
        (!utf8 && !ReadWholeFile(path, bytes, error))) {
        DatabaseAccess::setFileError(database, error);
        return Acad::eFileNotFound;
    }
    Acad::ErrorStatus es = Acad::eOk;
    if (utf8) {
        DxfPairReader pairs(file);
        es = ReadPairs(database, pairs);
    } else {
        es = ReadDxfText(database, std::move(bytes));
    }
    if (es == Acad::eOk) DatabaseAccess::setFileName(database, fileName);
    return es;
}

}  // namespace

Acad::ErrorStatus ReadDxfText(AcDbDatabase& database, std::string bytes) {
    if (!IsEmpty(database)) return RefuseFull(database);
    bool replaced = false;
    bytes = AsUtf8(std::move(bytes), replaced);
    DxfPairReader pairs(bytes);
    const Acad::ErrorStatus es = ReadPairs(database, pairs);
    if (es == Acad::eOk && replaced) {
        std::vector<std::wstring> warnings = database.readWarnings();
        warnings.push_back(L"bytes that are no text of the file's encoding were read as U+FFFD");
        DatabaseAccess::setReadWarnings(database, std::move(warnings));
    }
    return es;
}

}  // namespace platform::db

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName, OpenMode, bool, const wchar_t*) {
    return platform::db::ReadDrawing(*this, fileName);
}

Acad::ErrorStatus AcDbDatabase::dxfIn(const ACHAR* fileName, const ACHAR*) {
    return platform::db::ReadDrawing(*this, fileName);
}
