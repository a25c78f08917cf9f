#pragma once
// The database's own notices to its reactors.

#include "platform/db/database/Database.h"
#include "platform/db/objects/imp/ReactorList.h"

namespace platform::db {

// The database whose notices are held, null for none.
inline const AcDbDatabase* g_heldNotices = nullptr;

// While it lives, the database tells its reactors nothing. A dimension's picture draws its
// parts so: they are the picture's own, and the block's close that follows tells of them all.
class HeldNotices {
public:
    explicit HeldNotices(const AcDbDatabase& database) : m_outer(g_heldNotices) {
        g_heldNotices = &database;
    }
    ~HeldNotices() { g_heldNotices = m_outer; }
    HeldNotices(const HeldNotices&) = delete;
    HeldNotices& operator=(const HeldNotices&) = delete;

private:
    const AcDbDatabase* m_outer;
};

// Tells every reactor of the database, in the order they were added; one removed meanwhile
// is not told. Nothing for a null database or one whose notices are held.
template <class Tell>
void TellDatabaseReactors(const AcDbDatabase* database, Tell&& tell) {
    if (database == nullptr || database == g_heldNotices) return;
    TellListedReactors(DatabaseAccess::reactors(*database), tell);
}

}  // namespace platform::db
