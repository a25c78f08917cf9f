#pragma once
// Where a user gets the Zulu component: a setting, since the address is the vendor's and
// changes with it.

#include "platform/base/strings/CString.h"

namespace zuluRunner {

// HKEY_CURRENT_USER\Software\Kest\ZuluRunner, string "VendorAddress".
extern const wchar_t* const kRunnerSettingsKey;
extern const wchar_t* const kVendorAddressValue;

// The setting, or a neutral placeholder while none is made.
CString ZuluVendorAddress();

}  // namespace zuluRunner
