#pragma once
// The base of every drawing object: an object that lives in a drawing as one main entity
// and optional further entities, with data of its kind. It keeps what every object has (its
// entities, where it sits, what its driver is doing with it, related objects) and never opens
// its entities itself; the kind tells the framework its code, its extended-data names and how
// its fields go into and out of a parameter map.

#include <cstddef>
#include <map>
#include <memory>

#include "core/params/CoreParam.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/Extents.h"

class CEntOptItem;

namespace geometry {
class polyline2d;
}

class CKestObject;

// Told each time a watched object's id changes, so that an index by id stays exact.
class IKestIdWatch {
public:
    virtual void IdChanged(const CKestObject& object, const AcDbObjectId& before) = 0;

protected:
    ~IKestIdWatch() = default;
};

class CKestObject {
public:
    // The parts of an object's data that the driver stores and reads.
    enum DataType {
        eXData = 1,    // the parameter text in extended data of the main entity
        eAttr = 2,     // attributes of the main block reference
        eParam = 4,    // dynamic properties of the main block reference
        eGrafix = 8,   // the entity's own geometry
        eLabel = 16,   // labels, through the driver's label manager
        eRelated = 32  // related objects, read and written after the other parts
    };
    enum Action { eLoad = 1, eUpdate = 2, eErase = 3, eNone = 4 };

    using RelatedObjects = std::map<int, AcDbObjectId>;

    CKestObject() = default;
    // Bound to the entity; the file path is that of the working drawing.
    explicit CKestObject(const AcDbObjectId& id);
    // A copy is watched by no one; an assignment keeps the watch and tells it of a new id.
    CKestObject(const CKestObject&) = default;
    CKestObject& operator=(const CKestObject& other);
    virtual ~CKestObject() = default;

    virtual int GetObjectCode() const = 0;
    virtual const CString& GetXDataMark() const = 0;
    // Replaces the map's content with the values of the part.
    virtual void Data2Map(CoreMap& map, DataType part) const = 0;
    // False when a value the part needs is missing.
    virtual bool Map2Data(const CoreMap& map, DataType part) = 0;
    virtual int GetDataType() const = 0;
    virtual CString XDataKey() const;
    virtual int Tag() const;
    virtual CString BlockName() const;
    virtual CString GetTemplatePath() const;
    virtual const CEntOptItem& GetDefOptions() const = 0;

    // Everything but the related objects.
    void CopyProp(const CKestObject& other);

    const AcDbObjectId& getObjectId() const { return m_objectId; }
    const AcDbHandle& getHandle() const { return m_handle; }
    // The file path comes from the working drawing, whichever drawing holds the id.
    void setObjectId(const AcDbObjectId& id);
    const CString& getFilePath() const { return *m_filePath; }
    void setFilePath(const CString& path) { m_filePath = std::make_shared<const CString>(path); }
    // One watch at a time, with the watch's own place for the object; null lets it go.
    void SetIdWatch(IKestIdWatch* watch, std::size_t place = 0) {
        m_watch.watch = watch;
        m_watch.place = place;
    }
    IKestIdWatch* GetIdWatch() const { return m_watch.watch; }
    std::size_t GetIdWatchPlace() const { return m_watch.place; }

    const AcDbObjectIdArray& getObjectIdArray() const { return m_additionalIds; }
    void appendAdditionId(const AcDbObjectId& id) { m_additionalIds.append(id); }
    void appendAdditionId(const AcDbObjectIdArray& ids) { m_additionalIds.append(ids); }
    // The first occurrence only.
    void removeAdditionId(const AcDbObjectId& id);
    void ClearAdditionalId() { m_additionalIds.setLogicalLength(0); }

    // The first position, or the origin when there is none.
    AcGePoint2d GetInsertPosition() const;
    const AcGePoint2dArray& GetInsertPositions() const { return m_insertPositions; }
    // Replaces the first position (appends it to an empty list).
    void SetInsertPosition(const AcGePoint2d& point);
    // Appends after the positions held.
    void SetInsertPosition(const AcGePoint2dArray& points);
    const AcDbExtents& GetExt() const { return m_extents; }
    void SetExt(const AcDbExtents& extents) { m_extents = extents; }
    // Within 1e-6 of the first insert position.
    bool IsObjectInPoint(const AcGePoint2d& point) const;
    bool IsObjectOnLine(const geometry::polyline2d& line) const;
    bool IsPointInExtents(const AcGePoint2d& point) const;

    Action GetAction() const { return m_action; }
    void SetAction(Action action) { m_action = action; }
    void SetRelatedObjectsMap(const RelatedObjects& objects) { m_related = objects; }
    const RelatedObjects& GetRelatedObjectsMap() const { return m_related; }

private:
    // Stays with the object: a copy has none, an assignment keeps its own.
    struct IdWatch {
        IdWatch() = default;
        IdWatch(const IdWatch&) {}
        IdWatch& operator=(const IdWatch&) { return *this; }
        IKestIdWatch* watch = nullptr;
        std::size_t place = 0;
    };

    void TellIdChanged(const AcDbObjectId& before) const;
    static const std::shared_ptr<const CString>& NoPath();

    AcDbHandle m_handle;
    // Shared: the objects bound in one drawing name the same path.
    std::shared_ptr<const CString> m_filePath = NoPath();
    AcDbExtents m_extents;
    AcGePoint2dArray m_insertPositions{0, 8};
    AcDbObjectId m_objectId;
    AcDbObjectIdArray m_additionalIds{0, 8};
    RelatedObjects m_related;
    Action m_action = eNone;
    IdWatch m_watch;
};
