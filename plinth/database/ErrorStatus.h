#pragma once
// An exception that carries a failing status of the CAD program's interface, so a chain of
// calls can stop at the first failure and report its status once.

#include "errors/Mishap.h"
#include "platform/ge/ErrorStatus.h"

namespace cmnAcadDB {

class CErrorStatus : public Mishap::CRuntimeError {
public:
    // The message is the program's symbolic name of the status.
    explicit CErrorStatus(Acad::ErrorStatus status);
    CErrorStatus(const CErrorStatus& other);
    CErrorStatus& operator=(const CErrorStatus& other);
    ~CErrorStatus() override;

    Acad::ErrorStatus GetErrorStatus() const;

private:
    Acad::ErrorStatus m_status;
};

}  // namespace cmnAcadDB

// Throws a cmnAcadDB::CErrorStatus for every status but eOk.
void CheckStatus(Acad::ErrorStatus status);
