#pragma once
// One option of the plug-in given a value for a test, the old one put back after it.

#include "warmline/options/OptionVariables.h"

namespace wltest {

template <class T>
class ScopedOption {
public:
    ScopedOption(const wchar_t* group, const wchar_t* key, T value)
        : m_variable(wl::OptionValue<T>(group, key)), m_old(m_variable) {
        m_variable = value;
    }
    ~ScopedOption() { m_variable = m_old; }
    ScopedOption(const ScopedOption&) = delete;
    ScopedOption& operator=(const ScopedOption&) = delete;

private:
    T& m_variable;
    T m_old;
};

}  // namespace wltest
