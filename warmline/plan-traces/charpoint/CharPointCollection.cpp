/*
 * Gives the shared point collection this kind's driver and passes edits on: a record goes to the
 * dialog, an object id to the shared trace edit, with a callback that answers 0.0 for any record.
 */
#include "warmline/plan-traces/charpoint/CharPointCollection.h"

#include "warmline/plan-traces/charpoint/CharPntDlg.h"
#include "warmline/plan-traces/charpoint/CharPointDriver.h"
#include "warmline/plan-traces/pattern/TraceEdit.h"

namespace wl::plan {

CCharPointCollection::CCharPointCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CCharPointDriver) {}

bool CCharPointCollection::EditInfo(CharPointInfo& info) { return ShowCharPntDlg(info); }

bool CCharPointCollection::EditObject(const AcDbObjectId& id) {
    return EditOnTrace(*this, id, [](const CharPointInfo&) { return 0.0; });
}

}  // namespace wl::plan
