#pragma once
// Makes a drawing the working one for the time of a scope, and puts the one before back
// however the scope ends.

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"

namespace cmnAcadDB {

class WorkingDatabaseSwitch {
public:
    explicit WorkingDatabaseSwitch(AcDbDatabase* database)
        : m_previous(acdbHostApplicationServices()->workingDatabase()) {
        acdbHostApplicationServices()->setWorkingDatabase(database);
    }
    ~WorkingDatabaseSwitch() { acdbHostApplicationServices()->setWorkingDatabase(m_previous); }
    WorkingDatabaseSwitch(const WorkingDatabaseSwitch&) = delete;
    WorkingDatabaseSwitch& operator=(const WorkingDatabaseSwitch&) = delete;

private:
    AcDbDatabase* m_previous;
};

}  // namespace cmnAcadDB
