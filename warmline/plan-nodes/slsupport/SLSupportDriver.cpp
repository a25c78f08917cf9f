/*
 * Places a support's block at its record's position and ties its note to an option. The note
 * manager asks for "create-label" at each call instead of keeping it, so the driver need not be
 * rebuilt when the option changes.
 */
#include "warmline/plan-nodes/slsupport/SLSupportDriver.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/slsupport/SLSupportNoteManager.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"slsupport-opt";

const MarkingNoteKind kSLSupportNote{L"WL_CPNT_NOTE", kOptions, L"note-text-opt", L"note-length"};

}  // namespace

CSLSupportNoteManager::CSLSupportNoteManager() : CMarkingNoteManager(kSLSupportNote) {}

bool CSLSupportNoteManager::IsNeedErased() const {
    return !OptionValue<bool>(kOptions, L"create-label");
}

CSLSupportDriver::CSLSupportDriver() : CBlockDriver(new CSLSupportNoteManager) {}

bool CSLSupportDriver::Draw() {
    CSLSupport* support = Current();
    return support != nullptr &&
           InsertBlock(*support, kest::cad::ToAcGe(support->GetInfo().GetPos()));
}

}  // namespace wl::plan
