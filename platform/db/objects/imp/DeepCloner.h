#pragma once
// Copies objects of one database into another with what they need: the records they
// refer to (layers, line types, styles, blocks and the blocks those nest) and the objects
// they own (attributes, extension dictionaries). References are translated to the copies.

#include <vector>

#include "platform/db/ids/AcDb.h"
#include "platform/db/objects/IdMapping.h"
#include "platform/db/objects/Object.h"

class AcDbDatabase;

namespace platform::db {

class DeepCloner {
public:
    // A record whose name the destination has already is kept (ignore) or overwritten by
    // the source's (replace).
    DeepCloner(AcDbDatabase& from, AcDbDatabase& to, AcDb::DuplicateRecordCloning drc,
               AcDbIdMapping& mapping);

    // The source object is to stand for the destination object (spaces, tables).
    void map(AcDbObjectId from, AcDbObjectId to, bool cloned = false);
    // A copy of the entity appended to the destination block.
    Acad::ErrorStatus cloneEntityInto(AcDbObjectId entity, AcDbObjectId block, AcDbObjectId& made);
    // The destination record that stands for a source record: found by name or copied.
    Acad::ErrorStatus cloneRecord(AcDbObjectId record, AcDbObjectId& made);

    // How a reference read from the source's data is translated.
    AcDbObjectId translate(AcDbObjectId source, bool owned);
    // Once every copy is made: the entity handles of the copies' extended data name the
    // copies of what they named, or nothing where that was not copied (the source's handle
    // would name another object of the destination, or none).
    void translateXDataHandles();

private:
    AcDbObjectId cloneObject(AcDbObjectId source);
    // Reads the source object's data into the destination object, references translated.
    Acad::ErrorStatus copyData(AcDbObjectId source, AcDbObject& target);
    // The records a dimension names rather than refers to (its picture block and its style)
    // come with it as referred records do.
    void copyNamedRecords(const AcDbObject& source, AcDbObject& target);
    AcDbObjectId lookUp(AcDbObjectId source) const;
    void registerApplications(const AcDbObject& object);

    AcDbDatabase& m_from;
    AcDbDatabase& m_to;
    AcDb::DuplicateRecordCloning m_drc;
    AcDbIdMapping& m_mapping;
    std::vector<AcDbObjectId> m_made;
};

}  // namespace platform::db
