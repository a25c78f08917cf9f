#pragma once
// The record of a copy between databases: for each object copied or matched, the id it
// had and the id that stands for it in the destination.

#include <map>

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/ErrorStatus.h"

class AcDbDatabase;

class AcDbIdPair {
public:
    AcDbIdPair() = default;
    AcDbIdPair(AcDbObjectId key, AcDbObjectId value, bool isCloned, bool isPrimary = false,
               bool isOwnerXlated = true)
        : m_key(key),
          m_value(value),
          m_cloned(isCloned),
          m_primary(isPrimary),
          m_ownerXlated(isOwnerXlated) {}

    AcDbObjectId key() const { return m_key; }
    AcDbObjectId value() const { return m_value; }
    // Whether the value is a new copy rather than a record the destination had.
    bool isCloned() const { return m_cloned; }
    // Whether the key was one of the ids asked for, not something they refer to.
    bool isPrimary() const { return m_primary; }
    bool isOwnerXlated() const { return m_ownerXlated; }
    void setKey(AcDbObjectId key) { m_key = key; }
    void setValue(AcDbObjectId value) { m_value = value; }
    void setIsCloned(bool cloned) { m_cloned = cloned; }
    void setIsPrimary(bool primary) { m_primary = primary; }

private:
    AcDbObjectId m_key;
    AcDbObjectId m_value;
    bool m_cloned = false;
    bool m_primary = false;
    bool m_ownerXlated = true;
};

class AcDbIdMapping {
public:
    AcDbIdMapping() = default;

    Acad::ErrorStatus assign(const AcDbIdPair& pair);
    // Fills the value of the pair whose key is given; false when the key is not mapped.
    bool compute(AcDbIdPair& pair) const;
    bool del(AcDbObjectId key) { return m_pairs.erase(key) != 0; }
    AcDbDatabase* origDb() const { return m_from; }
    AcDbDatabase* destDb() const { return m_to; }
    Acad::ErrorStatus destDb(AcDbDatabase*& db) const {
        db = m_to;
        return db != nullptr ? Acad::eOk : Acad::eNullObjectPointer;
    }
    Acad::ErrorStatus origDb(AcDbDatabase*& db) const {
        db = m_from;
        return db != nullptr ? Acad::eOk : Acad::eNullObjectPointer;
    }
    void setDestDb(AcDbDatabase* db) { m_to = db; }
    void setOrigDb(AcDbDatabase* db) { m_from = db; }
    const std::map<AcDbObjectId, AcDbIdPair>& pairs() const { return m_pairs; }

private:
    std::map<AcDbObjectId, AcDbIdPair> m_pairs;
    AcDbDatabase* m_from = nullptr;
    AcDbDatabase* m_to = nullptr;
};

class AcDbIdMappingIter {
public:
    explicit AcDbIdMappingIter(const AcDbIdMapping& mapping);

    void start();
    bool done() const;
    void next();
    bool getMap(AcDbIdPair& pair) const;

private:
    const AcDbIdMapping& m_mapping;
    std::map<AcDbObjectId, AcDbIdPair>::const_iterator m_at;
};
