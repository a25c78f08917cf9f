#include "platform/db/ids/ObjectId.h"

#include "platform/db/objects/Object.h"
#include "platform/db/objects/Stub.h"

const AcDbObjectId AcDbObjectId::kNull;

bool AcDbObjectId::isValid() const { return m_stub != nullptr && m_stub->hasObject(); }

bool AcDbObjectId::isErased() const { return m_stub != nullptr && m_stub->isErased(); }

AcDbHandle AcDbObjectId::handle() const {
    return m_stub != nullptr ? m_stub->handle() : AcDbHandle();
}

AcDbDatabase* AcDbObjectId::database() const {
    return m_stub != nullptr ? m_stub->database() : nullptr;
}

AcRxClass* AcDbObjectId::objectClass() const {
    return isValid() ? m_stub->object()->isA() : nullptr;
}

bool AcDbObjectId::operator<(const AcDbObjectId& other) const {
    if (m_stub == nullptr || other.m_stub == nullptr) return m_stub < other.m_stub;
    if (m_stub->database() != other.m_stub->database()) return m_stub < other.m_stub;
    return m_stub->handle() < other.m_stub->handle();
}

AcDbStub::AcDbStub(AcDbDatabase* database, AcDbHandle handle)
    : m_database(database), m_handle(handle) {}

AcDbStub::~AcDbStub() = default;

void AcDbStub::adopt(std::unique_ptr<AcDbObject> object) { m_object = std::move(object); }

std::unique_ptr<AcDbObject> AcDbStub::release() { return std::move(m_object); }
