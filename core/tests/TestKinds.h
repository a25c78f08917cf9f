/*
 * Supplies one complete object kind for the framework's tests, with switches that make chosen
 * steps refuse. TestPoint turns its fields into a map for each data part and takes them back from
 * one, keeping a copy of what it was handed. TestDriver draws the object as a block reference and
 * gives it the new entity's id and position, from which TestNoteManager then places the labels.
 * TestCollection joins a driver and a loader to the stock collection, and TestCache answers id
 * lookups from a plain map that the test fills.
 */
#pragma once
// A kind of drawing object for the tests: a block reference of a chosen block with a name,
// a number, an ordinate and a position in its parameter text, the number and a type as
// attributes, a height, a number and a format as dynamic properties, its position as
// geometry and its name on a masked-note label. Each test declares which parts it has.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/collections/KestCollection.h"
#include "core/drivers/KestDriver.h"
#include "core/labels/NoteManager.h"
#include "core/objects/KestObject.h"
#include "core/params/AttProperties.h"
#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/TextOptItem.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "plinth/database/SpaceEntities.h"

namespace coretest {

// GetXDataMark hands out a reference to this string, so it has to outlive the objects.
inline const CString kMark = L"KEST_WL";

class TestPoint : public CKestObject {
public:
    static int GetCode() { return 101; }

    TestPoint() = default;
    explicit TestPoint(const AcDbObjectId& id) : CKestObject(id) {}

    int GetObjectCode() const override { return GetCode(); }
    const CString& GetXDataMark() const override { return kMark; }
    int GetDataType() const override { return parts; }
    CString XDataKey() const override { return L"TEST_PNT"; }
    int Tag() const override { return 7000; }
    const CEntOptItem& GetDefOptions() const override { return options; }

    void Data2Map(CoreMap& map, DataType part) const override {
        map.clear();
        // The map is already cleared here, so setting emptyPart to eLabel gives an empty label map
        // while the other parts stay filled.
        if (emptyPart == part) return;
        switch (part) {
            case eXData:
                SetDataToCoreMap(map, L"name", name);
                SetDataToCoreMap(map, L"number", number);
                SetDataToCoreMap(map, L"ordinate", ordinate);
                SetDataToCoreMap(map, L"position", position);
                break;
            // The type is written as an empty text and Map2Data does not read it back, so only the
            // number makes the round trip through the attributes.
            case eAttr: {
                SetDataToCoreMap(map, L"НОМЕР", number);
                map[L"НОМЕР"].SetAttParam(numberPlacement);
                SetDataToCoreMap(map, L"ТИП", L"");
                map[L"ТИП"].SetAttParam(
                    AttProperties(CTextOptItem(), AttProperties::kUseDefinition));
                break;
            }
            case eParam:
                SetDataToCoreMap(map, L"ВЫСОТА_1", height);
                // The same field as the attribute НОМЕР under a key of different case. Both parts
                // read back into number, so whichever is read last wins.
                SetDataToCoreMap(map, L"Номер", number);
                SetDataToCoreMap(map, L"Формат", format);
                // The point goes one way: Map2Data ignores it, and a returned value shows only in
                // seen.
                if (pointProperty) SetDataToCoreMap(map, L"Точка", AcGePoint3d(7, 8, 9));
                break;
            case eGrafix:
            case eLabel:
                SetDataToCoreMap(map, L"name", name);
                break;
            default:
                break;
        }
    }

    bool Map2Data(const CoreMap& map, DataType part) override {
        // Recorded before any reading, so the map can be inspected even when the read below fails.
        // A second call for the same part replaces the first map.
        seen[part] = map;
        switch (part) {
            case eXData:
                // Reading stops at the first failure and does not roll back: if ordinate cannot be
                // read, name and number already have their new values and position keeps its old
                // one.
                return GetDataFromCoreMap(map, L"name", name) &&
                       GetDataFromCoreMap(map, L"number", number) &&
                       GetDataFromCoreMap(map, L"ordinate", ordinate) &&
                       GetDataFromCoreMap(map, L"position", position);
            case eAttr:
                return GetDataFromCoreMap(map, L"НОМЕР", number);
            case eParam:
                // The results for number and format are dropped; the height alone decides whether
                // the part counts as read.
                GetDataFromCoreMap(map, L"Номер", number);
                GetDataFromCoreMap(map, L"Формат", format);
                return GetDataFromCoreMap(map, L"ВЫСОТА_1", height);
            case eLabel:
                return GetDataFromCoreMap(map, L"name", name);
            default:
                return true;
        }
    }

    // The parts of objects the collections make from ids.
    inline static int partsOfLoaded = eXData;

    // Copied once at construction, so changing partsOfLoaded affects only objects made afterwards.
    // That static is shared by all tests in the program, and a changed value stays until it is set
    // back.
    int parts = partsOfLoaded;
    int emptyPart = 0;
    CString name = L"ТК-1";
    int number = 7;
    double ordinate = 12.5;
    AcGePoint2d position{100, 50};
    double height = 10.0;
    CString format = L"А4";
    bool pointProperty = false;
    AttProperties numberPlacement{CTextOptItem(), AttProperties::kVisible};
    CEntOptItem options;
    std::map<int, CoreMap> seen;  // what each part handed back
};

// Masked-note labels of the test kind, with the kind's name as their text.
class TestNoteManager : public CNoteManager {
public:
    CString GetLableKey() override { return L"TEST_PNT_NOTE"; }
    CString GetLableClass() override { return L"KESTMASKTNOTE"; }
    int GetLableType() override { return 3; }
    int GetAdditionalInt(CKestObject*) override { return additionalInt; }
    double GetAdditionalReal(CKestObject*) override { return 2.5; }
    AcGePoint3d GetAdditionalPoint(CKestObject* object) override {
        return AcGePoint3d(object->GetInsertPosition().x, object->GetInsertPosition().y, 0);
    }
    bool UpdateLabelEntity(CKestObject*, AcDbEntity*, CoreMap&) override { return !refuseUpdate; }
    KestMaskTNote* CreateNote(CKestObject* object, CoreMap& map) override {
        CString text;
        GetDataFromCoreMap(map, L"name", text);
        return CreateDefaultNote(text, object->GetInsertPosition(), 500, options, 10.0);
    }
    // Takes the text, position, 500 and options from the same sources as CreateNote; change both
    // together, or an updated note will differ from a new one.
    bool UpdateNote(CKestObject* object, CoreMap& map, LabelInfo&, LabelInfo&,
                    KestMaskTNote* note) override {
        CString text;
        GetDataFromCoreMap(map, L"name", text);
        return UpdateDefaultNote(note, text, object->GetInsertPosition(), 500, options);
    }

    using CLabelManager::GetLabel;
    using CLabelManager::PopLabel;

    CMTextOptItem options;
    int additionalInt = 4;
    bool refuseUpdate = false;
};

// Inserts a reference of the named block at the object's position.
class TestDriver : public CKestDriver {
public:
    explicit TestDriver(CLabelManager* manager = nullptr, CString block = L"ОПОРА")
        : CKestDriver(manager), m_block(std::move(block)) {}

    bool Draw() override {
        // Counts attempts, including those that fail below.
        ++draws;
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        AcDbObjectId blockId;
        {
            // The inner block closes the table before the reference is added to the database.
            AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
            // An unknown block name ends the drawing before anything is allocated.
            if (table->getAt(m_block, blockId) != Acad::eOk) return false;
        }
        // Unchecked cast: this driver may serve TestPoint objects only.
        auto* object = static_cast<TestPoint*>(GetObject());
        auto* reference =
            new AcDbBlockReference(AcGePoint3d(object->position.x, object->position.y, 0), blockId);
        reference->setScaleFactors(AcGeScale3d(2.0));
        AcDbObjectId id;
        if (cmnAcadDB::addToModelSpace(reference, id, db) != Acad::eOk) {
            // A reference that was refused has no owner but this function; once added, it belongs
            // to the database and must not be deleted here.
            delete reference;
            return false;
        }
        // Set only after the add succeeded, so a failed Draw leaves the object's id and insert
        // position as they were.
        object->setObjectId(id);
        object->SetInsertPosition(object->position);
        return true;
    }

    bool PrepareToUpdate() override { return !refusePrepare; }
    bool CompliteUpdate() override { return !refuseComplete; }

    using CKestDriver::MapToXMLStr;

    int draws = 0;
    bool refusePrepare = false;
    bool refuseComplete = false;

private:
    CString m_block;
};

// A drawing cache of ids by object code.
class TestCache : public IObjectCache {
public:
    // Counts codes, not ids: a code with an empty array already makes the cache non-empty.
    bool IsEmpty() const override { return ids.empty(); }
    // Null means the code has no entry; a code entered with no ids gives a pointer to an empty
    // array. The pointer leads into the map and is valid until that entry is erased.
    const AcDbObjectIdArray* Find(int code) const override {
        const auto found = ids.find(code);
        return found == ids.end() ? nullptr : &found->second;
    }
    std::map<int, AcDbObjectIdArray> ids;
};

class TestCollection : public CKestCollection<TestPoint, std::vector> {
public:
    TestCollection(CKestDriver* driver, CKestLoader<TestPoint>* loader) {
        SetDriver(driver);
        SetLoader(loader);
    }
    // A live view of the collection's own container, not a copy, so it shows later additions and
    // removals.
    const Objects& objects() const { return m_objects; }
};

}  // namespace coretest
