/*
 * Gives the tests a small working set of framework classes: an object, two drivers that draw it, a
 * collection that owns objects and a drawing state that applies recorded changes. A driver's
 * Create adds an entity to model space and hands its id to the object; the object's maps carry its
 * values to and from the entity's parts. The collection builds objects from ids and keeps those it
 * accepts, and the drawing state calls Apply when a command ends. Public switches make single
 * steps fail, and public counters and lists show what the framework called.
 */
#pragma once
// A kind of the kest::core framework for the tests: a reference of a chosen block with a
// name and a number in its parameter text, the number as an attribute and a height, a
// number and a format as dynamic properties. Each test declares which parts it has.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/framework/BaseCollection.h"
#include "core/framework/BaseDraft.h"
#include "core/framework/BaseDriver.h"
#include "core/objects/KestObject.h"
#include "core/params/AttProperties.h"
#include "core/params/CoreMapAccess.h"
#include "options/records/TextOptItem.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/EditorReactor.h"
#include "plinth/database/SpaceEntities.h"

namespace coretest {

class FramePoint : public kest::core::CBaseObjectHolder {
public:
    FramePoint() = default;
    explicit FramePoint(const AcDbObjectId& id) : CBaseObjectHolder(id) {}

    int GetDataType() override { return parts; }
    const CString& XDataKey() const override {
        static const CString key = L"TEST_FRAME";
        return key;
    }
    int Tag() const override { return 7000; }

    // The map is cleared first, so entries from an earlier part cannot leak into this one, and the
    // part named by emptyPart comes back empty although GetDataType may still list it.
    void Data2Map(CoreMap& map, int part) override {
        map.clear();
        if (part == emptyPart) return;
        switch (part) {
            case CKestObject::eXData:
                SetDataToCoreMap(map, L"name", name);
                SetDataToCoreMap(map, L"number", number);
                break;
            case CKestObject::eAttr:
                SetDataToCoreMap(map, L"НОМЕР", number);
                map[L"НОМЕР"].SetAttParam(AttProperties(CTextOptItem(), AttProperties::kVisible));
                break;
            case CKestObject::eParam:
                SetDataToCoreMap(map, L"ВЫСОТА_1", height);
                SetDataToCoreMap(map, L"Номер", number);
                SetDataToCoreMap(map, L"Формат", format);
                break;
            default:
                break;
        }
    }

    bool Map2Data(CoreMap& map, int part) override {
        // Copied before anything is read, so a test can see what arrived even when the reading
        // fails; a later call for the same part replaces the copy.
        seen[part] = map;
        switch (part) {
            case CKestObject::eXData:
                return GetDataFromCoreMap(map, L"name", name) &&
                       GetDataFromCoreMap(map, L"number", number);
            // The number travels in all three parts, so when several are read the last one decides
            // its value.
            case CKestObject::eAttr:
                return GetDataFromCoreMap(map, L"НОМЕР", number);
            case CKestObject::eParam:
                GetDataFromCoreMap(map, L"Номер", number);
                GetDataFromCoreMap(map, L"Формат", format);
                // Only the height decides success here; a missing number or format leaves the
                // member as it was told by the framework's getter and is not reported.
                return GetDataFromCoreMap(map, L"ВЫСОТА_1", height);
            default:
                return true;
        }
    }

    // The identity a collection would give it.
    void Stamp(const CString& key = L"KEST_APP", int tag = 7500, int code = 12) {
        // The default key, tag and code equal those FrameCollection is built with, so they have to
        // be changed together.
        SetAppXDataKey(key);
        SetAppXDataTag(tag);
        SetObjectCode(code);
    }
    using CBaseObjectHolder::GetAppXDataKey;
    using CBaseObjectHolder::GetAppXDataTag;

    int parts = CKestObject::eXData;
    // Set to one of the parts, it makes Data2Map give an empty map for that part.
    int emptyPart = -1;
    CString name = L"ТК-1";
    int number = 7;
    double height = 10.0;
    CString format = L"А4";
    std::map<int, CoreMap> seen;
};

// Inserts a reference of the named block at (10, 20).
class FrameDriver : public kest::core::CBaseDriver {
public:
    explicit FrameDriver(CString block = L"ОПОРА") : m_block(std::move(block)) {}

    bool Create() override {
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        AcDbObjectId blockId;
        {
            // The inner scope closes the block table before the reference is added to the drawing.
            // An unknown block name fails here, with nothing created yet.
            AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
            if (table->getAt(m_block, blockId) != Acad::eOk) return false;
        }
        auto* reference = new AcDbBlockReference(AcGePoint3d(10, 20, 0), blockId);
        reference->setScaleFactors(AcGeScale3d(2.0));
        AcDbObjectId id;
        if (cmnAcadDB::addToModelSpace(reference, id, db) != Acad::eOk) {
            // After a failed add the reference belongs to no database and must be freed here;
            // after a successful one the drawing owns it.
            delete reference;
            return false;
        }
        return GetBaseObject()->SetObjectId(id);
    }

    bool EraseOther() override {
        // Counted before the answer, so refused calls show up too.
        ++erasedOthers;
        return !refuseEraseOther;
    }

    using CBaseDriver::QuickRead;

    int erasedOthers = 0;
    bool refuseEraseOther = false;

private:
    CString m_block;
};

// Draws a line from (0, 0) to (10, 0) for the object.
class FrameLineDriver : public kest::core::CBaseDriver {
public:
    bool Create() override {
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        AcDbObjectId id;
        if (cmnAcadDB::addToModelSpace(
                line, id, acdbHostApplicationServices()->workingDatabase()) != Acad::eOk) {
            // Same ownership rule as for the block reference: the line is freed here only when the
            // drawing did not take it.
            delete line;
            return false;
        }
        return GetBaseObject()->SetObjectId(id);
    }
};

// Points of the kind, under code 12 unless told, kept in a vector; counts what it is told.
class FrameCollection : public kest::core::CBaseCollection {
public:
    explicit FrameCollection(kest::core::CBaseDriver* driver, int code = 12)
        : CBaseCollection(driver, code) {
        SetAppXDataKey(L"KEST_APP");
        SetAppXDataTag(7500);
    }

    void CompleteLoaded() override { ++completed; }
    void PrepareLoaded() override { ++prepared; }
    void GetObjects(std::vector<kest::core::CBaseObjectHolder*>& out) const override {
        for (const auto& object : objects) out.push_back(object.get());
    }
    // The pointer is only lent; the collection keeps ownership, and an id it does not hold gives
    // null.
    kest::core::CBaseObjectHolder* Find(const AcDbObjectId& id) override {
        for (const auto& object : objects)
            if (object->GetObjectId() == id) return object.get();
        return nullptr;
    }
    kest::core::CBaseObjectHolder* NewObject(const AcDbObjectId& id) override {
        // The new object belongs to the caller until Append accepts it.
        return new FramePoint(id);
    }
    bool Append(kest::core::CBaseObjectHolder* object) override {
        // On a throw or a refusal the object is not stored, so it stays the caller's. Only a
        // return of true means the vector has taken it over, and the cast relies on the object
        // being a FramePoint, as NewObject makes them.
        if (throwOnAppend) throw std::runtime_error("no room for the object");
        if (refuseAppend) return false;
        objects.emplace_back(static_cast<FramePoint*>(object));
        return true;
    }
    void OnObjectUpdated(kest::core::CBaseObjectHolder* object) override {
        ++updated;
        // The count already includes this update when the test's callback runs; an empty callback
        // is skipped.
        if (whenUpdated) whenUpdated(object);
    }
    void OnObjectErased(kest::core::CBaseObjectHolder* object) override {
        // Removing the entry destroys the object, so the pointer passed in must not be used
        // afterwards.
        std::erase_if(objects, [&](const auto& held) { return held.get() == object; });
    }

    using CBaseCollection::RegisterNewObject;

    std::vector<std::unique_ptr<FramePoint>> objects;
    bool refuseAppend = false;
    bool throwOnAppend = false;
    std::function<void(kest::core::CBaseObjectHolder*)> whenUpdated;
    int completed = 0;
    int prepared = 0;
    int updated = 0;
};

// A drawing state of the kind's collections that applies at the end of each command what
// they recorded, noting how much that was and which of its hooks were called.
class FrameDraft : public kest::core::CBaseDraft, public AcEditorReactor {
public:
    explicit FrameDraft(const CString& path, int version = 3) : CBaseDraft(version, path) {
        // The editor keeps a bare pointer to this object, so the destructor has to take it off
        // again; copying is ruled out because a copy would not be registered.
        acedEditor->addReactor(this);
    }
    ~FrameDraft() override { acedEditor->removeReactor(this); }
    FrameDraft(const FrameDraft&) = delete;
    FrameDraft& operator=(const FrameDraft&) = delete;

    void commandEnded(const ACHAR* command) override {
        // Noted before Apply, so the entry shows what the command itself left behind. A command
        // that recorded nothing adds a 0 and applies nothing.
        recorded.push_back(HasReacted());
        if (HasReacted() > 0 && !Apply(command)) ++failedApplies;
    }

    void ObjectAppended(const AcDbDatabase*, const AcDbObject*) override { hooks.push_back("A"); }
    void ObjectUnAppended(const AcDbDatabase*, const AcDbObject*) override { hooks.push_back("U"); }
    void ObjectReAppended(const AcDbDatabase*, const AcDbObject*) override { hooks.push_back("R"); }
    void ObjectErased(const AcDbDatabase*, const AcDbObject*, int erased) override {
        // Capital E for an erase and small e for its reversal, so erasing an entity and undoing
        // that can be told apart in the list.
        hooks.push_back(erased ? "E" : "e");
    }
    void HeaderSysVarChanged(const AcDbDatabase*, const wchar_t*, int) override {
        hooks.push_back("H");
    }
    void Goodbye(const AcDbDatabase*) override { hooks.push_back("G"); }
    bool PreLoad() override {
        // Refused loads are counted as well.
        ++preLoads;
        return !refusePreLoad;
    }

    using CBaseDraft::Apply;
    using CBaseDraft::GetCache;
    using CBaseDraft::HasReacted;
    using CBaseDraft::Load;
    using CBaseDraft::RegisterCollection;
    using CBaseDraft::Unload;

    std::vector<int> recorded;  // what the collections held at each command's end
    int failedApplies = 0;
    std::vector<std::string> hooks;
    int preLoads = 0;
    bool refusePreLoad = false;
};

}  // namespace coretest
