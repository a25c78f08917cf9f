#pragma once
// The handlers that fill the host's lists: every Topoplan object as a record, or those that
// meet a given entity with the points where they meet it.

#include "import/contract/TopoObject.h"
#include "import/topoplan/TopoEntityHandler.h"

namespace topoplan {

class CExportAllTopoObjects : public CTopoEntityForwarder<CExportAllTopoObjects> {
public:
    explicit CExportAllTopoObjects(TopoObjectList* objects) : m_objects(objects) {}

    // 1008 for no list; the list is emptied first. A failure leaves the records appended
    // before it, the last one perhaps partly filled.
    void Execute();

private:
    friend class CTopoEntityForwarder<CExportAllTopoObjects>;
    template <class Object>
    void AddTopoplanObject(const Object* object);
    template <class Entity>
    void AddDrawnObject(const Entity* entity);

    TopoObjectList* m_objects;
};

class CExportIntersectedTopoObjects : public CTopoEntityForwarder<CExportIntersectedTopoObjects> {
public:
    // The entity is the caller's, open for reading.
    CExportIntersectedTopoObjects(const AcDbEntity* entity, IntersectedTopoObjectList* objects)
        : m_entity(entity), m_objects(objects) {}

    void Execute();

private:
    friend class CTopoEntityForwarder<CExportIntersectedTopoObjects>;
    template <class Object>
    void AddTopoplanObject(const Object* object);
    template <class Entity>
    void AddDrawnObject(const Entity* entity);

    const AcDbEntity* m_entity;
    IntersectedTopoObjectList* m_objects;
};

extern template class CTopoEntityForwarder<CExportAllTopoObjects>;
extern template class CTopoEntityForwarder<CExportIntersectedTopoObjects>;

}  // namespace topoplan
