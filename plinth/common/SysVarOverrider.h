#pragma once
// An integer system variable held at a value for as long as the overrider lives.

#include "platform/base/strings/CString.h"

class CUtlSysVarOverrider {
public:
    // kAddBits adds the wanted bits to the current value; kReplace sets the wanted value.
    enum Action { kAddBits = 0, kReplace = 1 };

    // Sets the variable only when the value differs; a failure is printed.
    CUtlSysVarOverrider(const CString& name, int& value, Action action);
    // Reads the variable's value back into the caller's int, then puts the kept value back
    // when the constructor changed it.
    ~CUtlSysVarOverrider();

    CUtlSysVarOverrider(const CUtlSysVarOverrider&) = delete;
    CUtlSysVarOverrider& operator=(const CUtlSysVarOverrider&) = delete;

private:
    CString m_name;
    int& m_value;
    int m_kept = 0;
    bool m_changed = false;
};
