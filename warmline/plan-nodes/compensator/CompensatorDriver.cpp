/*
 * Binds the compensator's marking note to its link name and option names, and gives the general
 * block driver a label manager made with them.
 */
#include "warmline/plan-nodes/compensator/CompensatorDriver.h"

namespace wl::plan {

namespace {

const MarkingNoteKind kCompensatorNote{L"WL_PCOMPENSATOR_NOTE", L"p-compensator-opt",
                                       L"p-compensator-note-text-opt",
                                       L"p-compensator-note-length"};

}  // namespace

CCompensatorLabelManager::CCompensatorLabelManager() : CMarkingNoteManager(kCompensatorNote) {}

CCompensatorDriver::CCompensatorDriver() : CBlockDriver(new CCompensatorLabelManager) {}

}  // namespace wl::plan
