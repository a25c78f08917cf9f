#include "plinth/database/ErrorStatus.h"

namespace cmnAcadDB {

CErrorStatus::CErrorStatus(Acad::ErrorStatus status)
    : Mishap::CRuntimeError(acadErrorStatusText(status)), m_status(status) {}

CErrorStatus::CErrorStatus(const CErrorStatus& other)
    : Mishap::CRuntimeError(other), m_status(other.m_status) {}

CErrorStatus& CErrorStatus::operator=(const CErrorStatus& other) {
    Mishap::CRuntimeError::operator=(other);
    m_status = other.m_status;
    return *this;
}

CErrorStatus::~CErrorStatus() = default;

Acad::ErrorStatus CErrorStatus::GetErrorStatus() const { return m_status; }

}  // namespace cmnAcadDB

void CheckStatus(Acad::ErrorStatus status) {
    if (status != Acad::eOk) throw cmnAcadDB::CErrorStatus(status);
}
