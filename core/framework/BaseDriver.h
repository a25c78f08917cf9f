#pragma once
// Moves one object of the kest::core framework between its holder and the entity that
// carries it: Update writes, Load reads, Erase erases. Every update stamps the entity with
// the kind's code under the framework's application, every load checks that stamp first.
// A kind's driver adds the creation of the entity and, where it draws or owns other
// entities, the graphics steps and EraseOther.

#include <memory>

#include "core/framework/BaseObjectHolder.h"
#include "platform/db/entities/Entity.h"

namespace kest::core {

// With the debug switch on, each failure of a driver is reported on the command line.
void SetDebugMode(bool on);
bool IsDebugModeEnable();

class CBaseDriver {
public:
    CBaseDriver();
    // A copy works on no object yet.
    CBaseDriver(const CBaseDriver& other);
    // Leaves this driver as it is.
    CBaseDriver& operator=(const CBaseDriver& other);
    virtual ~CBaseDriver();

    // Makes the current object's entity and gives the holder its id.
    virtual bool Create() = 0;
    virtual bool Update();
    virtual bool Load();
    virtual bool Erase();

    void SetObject(CBaseObjectHolder* object);
    CBaseObjectHolder* GetBaseObject() const;

protected:
    friend class CBaseCollectionImpl;

    virtual bool Write(AcDbEntity* entity);
    virtual bool Read(AcDbEntity* entity);
    // The object under a notification of its entity: every part but the dynamic properties.
    virtual bool QuickRead(const AcDbObject* object);
    virtual bool WriteXData(AcDbEntity* entity);
    virtual bool WriteAttribute(AcDbEntity* entity);
    virtual bool WriteParam(AcDbEntity* entity);
    virtual bool WriteGraphics(AcDbEntity* entity);
    virtual bool ReadXData(const AcDbEntity* entity);
    virtual bool ReadAttribute(const AcDbEntity* entity);
    virtual bool ReadParam(AcDbEntity* entity);
    virtual bool ReadGraphics(const AcDbEntity* entity);
    // Erases what belongs to the object besides its entity.
    virtual bool EraseOther();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace kest::core
