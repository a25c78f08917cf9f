/*
 * Two file-local pointers hold the host's dialogs; they start as null and return to null on reset,
 * so callers have to check what the getters give them.
 */
#include "catalog/hooks/TolmarchHooks.h"

namespace kest::devices {

namespace {

const ITolmarchUI* gTolmarchUI = nullptr;
const IDeviceSelectorUI* gDeviceSelectorUI = nullptr;

}  // namespace

void SetTolmarchUI(const ITolmarchUI* ui) { gTolmarchUI = ui; }
const ITolmarchUI* GetTolmarchUI() { return gTolmarchUI; }
void ResetTolmarchUI() { gTolmarchUI = nullptr; }

void SetDeviceSelectorUI(const IDeviceSelectorUI* selector) { gDeviceSelectorUI = selector; }
const IDeviceSelectorUI* GetDeviceSelectorUI() { return gDeviceSelectorUI; }
void ResetDeviceSelectorUI() { gDeviceSelectorUI = nullptr; }

}  // namespace kest::devices
