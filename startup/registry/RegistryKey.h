#pragma once
// One open registry key: open, create, query and set strings, closed when it goes.

#include "platform/base/registry/UniqueHKey.h"
#include "platform/base/strings/CString.h"

namespace startup {

class RegistryKey {
public:
    LSTATUS Open(HKEY parent, const CString& path, REGSAM access);
    LSTATUS Create(HKEY parent, const CString& path);
    // A REG_SZ or REG_EXPAND_SZ (REG_MULTI_SZ too when `firstOfList`, which then gives its
    // first string) of at most `capacity` characters with its terminating zero, whose
    // data ends with that zero. `value` is assigned only on success.
    LSTATUS QueryString(const wchar_t* name, CString& value, DWORD capacity,
                        bool firstOfList = false) const;
    // With its terminating zero.
    LSTATUS SetString(const wchar_t* name, const CString& value, DWORD type = REG_SZ) const;
    // The name of the sub-key at `index`, in a buffer of `capacity` characters.
    LSTATUS EnumKey(DWORD index, CString& name, DWORD capacity) const;
    HKEY Get() const { return m_key.Get(); }

private:
    platform::UniqueHKey m_key;
};

}  // namespace startup
