#pragma once
// Writes one drawing object into the drawing and reads it back, and erases its entities. A
// kind's driver creates the entity (Draw) and overrides the hooks and storage steps its data
// needs; this class fixes the order of the steps, the block attributes, the dynamic block
// properties, the parameter text in extended data and the hand-over of labels to the label
// manager. It works on the object last given to SetObject, and owns its label manager.

#include <memory>
#include <vector>

#include "core/objects/KestObject.h"
#include "platform/db/entities/Attribute.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"

class CLabelManager;

class CKestDriver {
public:
    CKestDriver();
    // Takes the manager over; null when the kind has no labels.
    explicit CKestDriver(CLabelManager* labelManager);
    // A driver owns its label manager, so it is not copied.
    CKestDriver(const CKestDriver&) = delete;
    CKestDriver& operator=(const CKestDriver&) = delete;
    virtual ~CKestDriver();

    // Creates the object's entity and binds the object to it.
    virtual bool Draw() = 0;
    virtual bool Update();
    virtual bool Load();
    // A loader loads a run of objects between these two: a driver may keep what all of them
    // read alike meanwhile.
    virtual void BeginLoads() {}
    virtual void EndLoads() {}
    virtual bool Erase();
    // Applies the object's default options to its entity.
    virtual bool UpdateGrafix();

    void SetObject(CKestObject* object) { m_object = object; }
    CKestObject* GetObject() const { return m_object; }
    bool LoadLabels();
    CLabelManager* GetLabelManager() const { return m_labelManager.get(); }

protected:
    virtual bool UpdateGrafix(AcDbEntity* entity);
    // The entity may come back reopened (dynamic properties need it closed for a while), or
    // empty when it could not be opened again.
    virtual bool Serialize(AcDbEntityPointer& entity, bool store);
    virtual bool SerializeXData(AcDbEntity* entity, CoreMap& map, bool store);
    virtual bool SerializeAttr(AcDbBlockReference* reference, CoreMap& map, bool store);
    // Closes the block reference while the dynamic properties are exchanged, then opens it
    // again.
    virtual bool SerializeParam(AcDbEntityPointer& reference, CoreMap& map, bool store);
    virtual bool SerializeGrafix(AcDbEntity* entity, CoreMap& map, bool store);
    virtual bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map);
    virtual bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map);
    // Whether a load gives the graphic part's read the object's own entries of the part first;
    // a driver whose read writes every key of the part starts from an empty map instead.
    virtual bool GraphicLoadReadsEntries() const;
    virtual bool SerializeLabel(AcDbEntity* entity, CoreMap& map, bool store);
    virtual bool PrepareToUpdate();
    virtual bool CorrectUpdateGrafix(AcDbEntity* entity);
    virtual bool CompliteUpdate();
    virtual bool PrepareToLoad();
    virtual bool CompliteLoad();
    virtual bool LoadRelatedObjects(AcDbEntity* entity);
    virtual bool SaveRelatedObjects(AcDbEntity* entity);
    virtual bool ObjectErased();

    // The main entity; a block reference when the parts hold attributes or dynamic
    // properties. False, with the holder empty, when it does not open.
    bool OpenObject(AcDbEntityPointer& entity, int dataType, AcDb::OpenMode mode);

    void MapToXMLStr(CString& text, const CoreMap& map);
    bool XMLStrToMap(const CString& text, CoreMap& map);
    int TrimString(const CString& text, std::vector<CString>& pieces);

    bool LoadAttribute(AcDbBlockReference* reference, const CString& tag, CoreParam& value);
    bool UpdateAttribute(AcDbBlockReference* reference, const CString& tag, const CoreParam& value);
    // The attribute is held open for write.
    bool CreateAttribute(AcDbObjectPointer<AcDbAttribute>& attribute, AcDbBlockReference* reference,
                         const CString& tag, bool multiline) const;

private:
    // One storage step of Serialize: the part's map, the step, the map back to the object.
    template <typename Step>
    bool RunPart(CKestObject::DataType part, CoreMap& map, bool needsEntries, Step step);
    bool WriteObjectCode(AcDbEntity* entity);

    CKestObject* m_object = nullptr;
    std::unique_ptr<CLabelManager> m_labelManager;
};
