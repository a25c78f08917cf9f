/*
 * Joins the support's block driver to a marking note: each driver creates its own label manager,
 * and all managers are built from the one constant that names the note's options.
 */
#include "warmline/plan-nodes/fixedsupport/FixedSupportDriver.h"

#include "warmline/plan-nodes/fixedsupport/FixedSupportLabelManager.h"

namespace wl::plan {

namespace {

const MarkingNoteKind kFixedSupportNote{L"WL_BEARING_NOTE", L"fixed-support-opt",
                                        L"fixed-support-note-text-opt",
                                        L"fixed-support-note-length"};

}  // namespace

CFixedSupportLabelManager::CFixedSupportLabelManager() : CMarkingNoteManager(kFixedSupportNote) {}

CFixedSupportDriver::CFixedSupportDriver() : CBlockDriver(new CFixedSupportLabelManager) {}

}  // namespace wl::plan
