#pragma once
// A drawing database: the objects of one drawing, held in memory by handle, with its
// symbol tables, its named-object dictionary, its header settings and summary
// information; saved and read as DXF.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/db/data/Color.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/database/SummaryInfo.h"
#include "platform/db/database/imp/DataStorage.h"
#include "platform/db/database/imp/DatabaseHeader.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/ids/AcDb.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/db/ids/RxObject.h"
#include "platform/db/objects/EraseJournal.h"
#include "platform/db/objects/Open.h"
#include "platform/db/objects/OpenedState.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/ReactorList.h"

class AcDbObject;
class AcDbSymbolTable;
class AcDbBlockTable;
class AcDbLayerTable;
class AcDbLinetypeTable;
class AcDbTextStyleTable;
class AcDbRegAppTable;
class AcDbViewportTable;
class AcDbViewTable;
class AcDbUCSTable;
class AcDbDimStyleTable;
class AcDbDictionary;
class AcDbTransactionManager;
class AcDbIdMapping;
class AcDbDatabaseReactor;

namespace platform::db {
// The entries of a database by handle. Its nodes come from a pool of the database, so that
// the walks over every object of a drawing go through memory in order.
using StubMap = std::pmr::map<AcDbHandle, AcDbStub>;
}  // namespace platform::db

namespace platform::db {
class DatabaseAccess;
class ReferenceIndex;
class UndoLog;
}  // namespace platform::db

class AcDbDatabase : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbDatabase);

public:
    enum OpenMode {
        kForReadAndReadShare = 1,
        kForReadAndWriteNoShare = 2,
        kForReadAndAllShare = 3,
        kTryForReadShare = 4
    };

    // A default drawing has its tables, layer 0, the line types ByBlock, ByLayer and
    // Continuous, the style Standard, model and paper space and the named-object
    // dictionary; an empty one is meant to be filled by readDwgFile.
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    ~AcDbDatabase() override;
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // Gives the object a handle; the object must not be in a database yet. It stays open
    // for write, and its owner is for the caller to set.
    Acad::ErrorStatus addAcDbObject(AcDbObject* object);
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* object);
    // eUnknownHandle for a handle without an object, unless asked to make an id for it.
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound,
                                      const AcDbHandle& handle, Adesk::UInt32 xRefId = 0);
    // The next handle to be given out; above every handle in the database.
    AcDbHandle handseed() const { return m_handseed; }
    int approxNumObjects() const;

    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getUCSTable(AcDbUCSTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode);
    template <class Table>
    Acad::ErrorStatus getSymbolTable(Table*& table, AcDb::OpenMode mode);

    AcDbObjectId blockTableId() const { return tableId(platform::db::TableKind::kBlock); }
    AcDbObjectId layerTableId() const { return tableId(platform::db::TableKind::kLayer); }
    AcDbObjectId linetypeTableId() const { return tableId(platform::db::TableKind::kLinetype); }
    AcDbObjectId textStyleTableId() const { return tableId(platform::db::TableKind::kTextStyle); }
    AcDbObjectId regAppTableId() const { return tableId(platform::db::TableKind::kRegApp); }
    AcDbObjectId viewportTableId() const { return tableId(platform::db::TableKind::kViewport); }
    AcDbObjectId viewTableId() const { return tableId(platform::db::TableKind::kView); }
    AcDbObjectId UCSTableId() const { return tableId(platform::db::TableKind::kUcs); }
    AcDbObjectId dimStyleTableId() const { return tableId(platform::db::TableKind::kDimStyle); }
    AcDbObjectId tableId(platform::db::TableKind kind) const;

    AcDbObjectId namedObjectsDictionaryId() const { return m_namedObjects; }
    AcDbObjectId groupDictionaryId() const;
    AcDbObjectId layoutDictionaryId() const;
    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode);
    Acad::ErrorStatus getGroupDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode);
    Acad::ErrorStatus getLayoutDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode);
    // Model space while TILEMODE is on, paper space otherwise.
    AcDbObjectId currentSpaceId() const;
    AcDbObjectId modelSpaceId() const;
    AcDbObjectId paperSpaceId() const;

    AcDbObjectId clayer() const { return m_header.clayer; }
    Acad::ErrorStatus setClayer(AcDbObjectId layerId);
    AcDbObjectId celtype() const { return m_header.celtype; }
    Acad::ErrorStatus setCeltype(AcDbObjectId linetypeId);
    AcDbObjectId textstyle() const { return m_header.textstyle; }
    Acad::ErrorStatus setTextstyle(AcDbObjectId styleId);
    AcDbObjectId dimstyle() const { return m_header.dimstyle; }
    Acad::ErrorStatus setDimstyle(AcDbObjectId styleId);
    AcCmColor cecolor() const { return m_header.cecolor; }
    Acad::ErrorStatus setCecolor(const AcCmColor& color);
    AcDb::LineWeight celweight() const { return m_header.celweight; }
    Acad::ErrorStatus setCelweight(AcDb::LineWeight weight);
    double celtscale() const { return m_header.celtscale; }
    Acad::ErrorStatus setCeltscale(double scale);
    double ltscale() const { return m_header.ltscale; }
    Acad::ErrorStatus setLtscale(double scale);
    double textsize() const { return m_header.textsize; }
    Acad::ErrorStatus setTextsize(double size);
    bool tilemode() const { return m_header.tilemode != 0; }
    Acad::ErrorStatus setTilemode(bool on);
    Adesk::Int16 pdmode() const { return m_header.pdmode; }
    Acad::ErrorStatus setPdmode(Adesk::Int16 mode);
    double pdsize() const { return m_header.pdsize; }
    Acad::ErrorStatus setPdsize(double size);
    Adesk::Int16 luprec() const { return m_header.luprec; }
    Acad::ErrorStatus setLuprec(Adesk::Int16 precision);
    Adesk::Int16 lunits() const { return m_header.lunits; }
    Acad::ErrorStatus setLunits(Adesk::Int16 units);
    Adesk::Int16 auprec() const { return m_header.auprec; }
    Acad::ErrorStatus setAuprec(Adesk::Int16 precision);
    Adesk::Int16 insunits() const { return m_header.insunits; }
    Acad::ErrorStatus setInsunits(Adesk::Int16 units);
    AcDb::MeasurementValue measurement() const {
        return static_cast<AcDb::MeasurementValue>(m_header.measurement);
    }
    Acad::ErrorStatus setMeasurement(AcDb::MeasurementValue type);
    AcGePoint3d ucsorg() const { return m_header.ucsorg; }
    AcGeVector3d ucsxdir() const { return m_header.ucsxdir; }
    AcGeVector3d ucsydir() const { return m_header.ucsydir; }
    // eInvalidInput for axes that are zero or not at right angles.
    Acad::ErrorStatus setUcs(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                             const AcGeVector3d& yAxis);
    AcGePoint3d insbase() const { return m_header.insbase; }
    Acad::ErrorStatus setInsbase(const AcGePoint3d& base);
    AcGePoint3d extmin() const { return m_header.extmin; }
    AcGePoint3d extmax() const { return m_header.extmax; }
    Acad::ErrorStatus setExtmin(const AcGePoint3d& point);
    Acad::ErrorStatus setExtmax(const AcGePoint3d& point);
    // The extents of everything in model space.
    Acad::ErrorStatus updateExt(bool doBestFit = false);
    AcGePoint2d limmin() const { return m_header.limmin; }
    AcGePoint2d limmax() const { return m_header.limmax; }
    Acad::ErrorStatus setLimmin(const AcGePoint2d& point);
    Acad::ErrorStatus setLimmax(const AcGePoint2d& point);

    // Saved as ASCII DXF of the given version, written beside the target and renamed over
    // it; kDHL_Unknown saves in the version the drawing was read in (a new one in the
    // current version). Texts are in UTF-8 from 2007 on, before that in the drawing's code
    // page. eNotApplicable, and nothing written, when the version cannot hold some of the
    // drawing's objects; lastFileError names them. The editor hears of it before and after
    // (platform/db/database/SaveWatch.h); eUserBreak when it refused the save.
    Acad::ErrorStatus saveAs(const ACHAR* fileName, bool bakAndRename = true,
                             AcDb::AcDbDwgVersion version = AcDb::kDHL_Unknown,
                             const void* security = nullptr);
    Acad::ErrorStatus dxfOut(const ACHAR* fileName, int precision = 16,
                             AcDb::AcDbDwgVersion version = AcDb::kDHL_Unknown,
                             bool saveThumbnailImage = false);
    AcDb::AcDbDwgVersion originalFileVersion() const { return m_header.fileVersion; }
    // Reads a DXF file into a database made empty (buildDefaultDrawing false);
    // eFileNotFound, eDwgNotRecoverable for a file that is no drawing, eInvalidInput for
    // a database that holds a drawing already.
    Acad::ErrorStatus readDwgFile(const ACHAR* fileName, OpenMode mode = kForReadAndReadShare,
                                  bool allowCPConversion = false,
                                  const wchar_t* password = nullptr);
    Acad::ErrorStatus dxfIn(const ACHAR* fileName, const ACHAR* logFilename = nullptr);
    Acad::ErrorStatus getFilename(const ACHAR*& fileName) const;
    // The reason the last read or save failed, or an empty text.
    const std::wstring& lastFileError() const { return m_fileError; }
    // What the read of the drawing's file found amiss but read on past (a value out of its
    // range, read as its default), one text each with the line it stood on.
    const std::vector<std::wstring>& readWarnings() const { return m_readWarnings; }
    // What the last save could not keep as it was (true colours in a version of palette
    // indices alone) and what it wrote instead, one text each.
    const std::vector<std::wstring>& saveWarnings() const { return m_saveWarnings; }

    // Copies between databases (DatabaseCopies.cpp), bringing along the blocks, layers,
    // line types and styles the copied objects use. A block written out becomes model
    // space of a new drawing whose base point is the block's origin.
    Acad::ErrorStatus wblock(AcDbDatabase*& output, AcDbObjectId blockId);
    // Model space of the source becomes the block of that name, based at the source's
    // base point; eDuplicateRecordName when this drawing has the block already. The
    // source is always kept as it was.
    Acad::ErrorStatus insert(AcDbObjectId& blockId, const ACHAR* blockName, AcDbDatabase* source,
                             bool preserveSourceDatabase = true);
    // Copies objects of this database into the owner in another one: entities into a
    // block table record, records into their table.
    Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& ids, const AcDbObjectId& owner,
                                         AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc,
                                         bool deferXlation = false);

    void disableUndoRecording(bool disable) { m_undoRecording = !disable; }
    bool undoRecording() const { return m_undoRecording; }
    // The changes the editor's commands made, for undo and redo.
    platform::db::UndoLog& undoLog() const { return *m_undoLog; }
    // Every erase and unerase of the database's objects, for readers that keep their place.
    platform::db::EraseJournal& eraseJournal() { return m_erasures; }
    const platform::db::EraseJournal& eraseJournal() const { return m_erasures; }
    AcDbTransactionManager* transactionManager() const { return m_transactions.get(); }

    // eOk unless the host refuses changes to the drawing now (its document not locked).
    Acad::ErrorStatus checkWriteAllowed() const;
    void setWriteCheck(std::function<Acad::ErrorStatus()> check) {
        m_writeCheck = std::move(check);
    }

    // Transient reactors (DatabaseReactor.cpp); they stay the caller's, told goodbye when
    // the database is deleted.
    void addReactor(AcDbDatabaseReactor* reactor) const;
    void removeReactor(AcDbDatabaseReactor* reactor) const;

private:
    friend class platform::db::DatabaseAccess;

    // First: an object closed or cancelled while the database goes gives its state back here.
    platform::db::OpenedStateSpares m_openedSpares;
    // Before the entries, which it outlives.
    std::unique_ptr<std::pmr::memory_resource> m_stubNodes;
    platform::db::StubMap m_stubs;
    // The entry added last under a file's handle: the next one most often goes just after it.
    platform::db::StubMap::iterator m_addedLast = m_stubs.end();
    AcDbHandle m_handseed{1};
    // While a file is read, the handles given afresh: each yields to the file's object or
    // pointer that names it.
    std::optional<std::set<AcDbHandle>> m_givenWhileReading;
    std::array<AcDbObjectId, 9> m_tables;
    AcDbObjectId m_namedObjects;
    platform::db::DatabaseHeader m_header;
    std::vector<platform::db::ForeignHeaderVariable> m_foreignHeader;
    std::map<std::wstring, std::vector<std::pair<int, std::string>>> m_foreignClasses;
    platform::db::DataStorage m_dataStorage;
    platform::db::SummaryFields m_summary;
    std::wstring m_fileName;
    std::wstring m_fileError;
    std::vector<std::wstring> m_readWarnings;
    std::vector<std::wstring> m_saveWarnings;
    bool m_undoRecording = true;
    std::unique_ptr<AcDbTransactionManager> m_transactions;
    std::unique_ptr<platform::db::UndoLog> m_undoLog;
    platform::db::EraseJournal m_erasures;
    std::unique_ptr<platform::db::ReferenceIndex> m_references;
    std::function<Acad::ErrorStatus()> m_writeCheck;
    mutable platform::db::ReactorList<AcDbDatabaseReactor> m_reactors;
};

template <class Table>
Acad::ErrorStatus AcDbDatabase::getSymbolTable(Table*& table, AcDb::OpenMode mode) {
    for (size_t kind = 0; kind < m_tables.size(); ++kind) {
        const AcDbObjectId id = m_tables[kind];
        if (id.objectClass() == Table::desc()) return acdbOpenObject(table, id, mode);
    }
    table = nullptr;
    return Acad::eMissingSymbolTable;
}

// The matrix of the database's current user coordinate system (UCS to world); false when
// there is no database. A null database means the working database.
bool acdbUcsMatrix(AcGeMatrix3d& matrix, AcDbDatabase* database = nullptr);

namespace platform::db {

// The layer's own access to a database: reading and writing files, handles.
class DatabaseAccess {
public:
    // Puts an object read from a file under its handle, closed.
    static Acad::ErrorStatus addWithHandle(AcDbDatabase& database, AcDbObject* object,
                                           AcDbHandle handle, AcDbObjectId& id);
    static AcDbHandle newHandle(AcDbDatabase& database);
    // Keeps the handle seed above a handle that is in use.
    static void noteHandle(AcDbDatabase& database, AcDbHandle handle);
    // From the start of a read to its end, an object given a handle afresh moves to another
    // one when the file names that handle: the file cannot have meant the object made for it.
    static void startReading(AcDbDatabase& database) { database.m_givenWhileReading.emplace(); }
    static void endReading(AcDbDatabase& database) { database.m_givenWhileReading.reset(); }
    static void yieldToFile(AcDbDatabase& database, AcDbHandle handle);
    // Raises the handle seed to a file's seed.
    static void noteSeed(AcDbDatabase& database, AcDbHandle seed) {
        if (!database.m_handseed.isNull() && seed > database.m_handseed) database.m_handseed = seed;
    }
    static OpenedStateSpares& openedSpares(AcDbDatabase& database) {
        return database.m_openedSpares;
    }
    static const StubMap& stubs(const AcDbDatabase& database) { return database.m_stubs; }
    static StubMap& stubs(AcDbDatabase& database) { return database.m_stubs; }
    static void setTable(AcDbDatabase& database, TableKind kind, AcDbObjectId id);
    static void setNamedObjects(AcDbDatabase& database, AcDbObjectId id) {
        database.m_namedObjects = id;
    }
    static DatabaseHeader& header(AcDbDatabase& database) { return database.m_header; }
    static std::vector<ForeignHeaderVariable>& foreignHeader(AcDbDatabase& database) {
        return database.m_foreignHeader;
    }
    static SummaryFields& summary(AcDbDatabase& database) { return database.m_summary; }
    // The class entries of a read file for kinds the layer does not know, by DXF name.
    static std::map<std::wstring, std::vector<std::pair<int, std::string>>>& foreignClasses(
        AcDbDatabase& database) {
        return database.m_foreignClasses;
    }
    static DataStorage& dataStorage(AcDbDatabase& database) { return database.m_dataStorage; }
    static const DataStorage& dataStorage(const AcDbDatabase& database) {
        return database.m_dataStorage;
    }
    static void setFileName(AcDbDatabase& database, std::wstring name) {
        database.m_fileName = std::move(name);
    }
    static void setFileError(AcDbDatabase& database, std::wstring error) {
        database.m_fileError = std::move(error);
    }
    static void setReadWarnings(AcDbDatabase& database, std::vector<std::wstring> warnings) {
        database.m_readWarnings = std::move(warnings);
    }
    static void setSaveWarnings(AcDbDatabase& database, std::vector<std::wstring> warnings) {
        database.m_saveWarnings = std::move(warnings);
    }
    static const ReactorList<AcDbDatabaseReactor>& reactors(const AcDbDatabase& database) {
        return database.m_reactors;
    }
    static ReferenceIndex& references(const AcDbDatabase& database) {
        return *database.m_references;
    }
};

// The record of that name in the table, or null.
AcDbObjectId FindRecord(AcDbDatabase* database, TableKind table, const std::wstring& name);

}  // namespace platform::db
