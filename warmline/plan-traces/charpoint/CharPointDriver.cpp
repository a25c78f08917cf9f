/*
 * Joins the block driver to the note: the driver is handed a new label manager, which is set up
 * from the constant row of note names and option keys below.
 */
#include "warmline/plan-traces/charpoint/CharPointDriver.h"

#include "warmline/plan-traces/charpoint/CharPointLabelManager.h"

namespace wl::plan {

namespace {

const MarkingNoteKind kCharPointNote{L"WL_CPNT_NOTE", L"char-point-opt",
                                     L"char-point-note-text-opt", L"char-point-note-length"};

}  // namespace

CCharPointLabelManager::CCharPointLabelManager() : CMarkingNoteManager(kCharPointNote) {}

CCharPointDriver::CCharPointDriver() : CBlockDriver(new CCharPointLabelManager) {}

}  // namespace wl::plan
