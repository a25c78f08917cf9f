#pragma once
// Writing and reading scalar properties by stream operators. Booleans,
// characters and integers are stored as string properties holding their
// decimal text; reading one parses the current string property and throws
// CSerializeFormatError for a text that is not a whole decimal number and
// CSerializeOverflow for a number outside the target's range (integers are
// 32 bits at most in the stored form, whatever the platform's long is);
// writing a number outside that range throws CSerializeOverflow too. At the
// end of the storage a read gives the empty text, 0.0, 0 or false.

#include "common/data/PropertyStorage.h"
#include "common/data/SerializeErrors.h"
#include "platform/base/strings/CString.h"

namespace Serialization {

// A property's name and value, built where it is written.
template <class T>
struct CNamedValue {
    CNamedValue(const CString& name, const T& value) : m_name(name), m_value(value) {}

    const CString& m_name;
    const T& m_value;
};

CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<CString>& value);
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<double>& value);
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<bool>& value);
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<wchar_t>& value);
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<unsigned char>& value);
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<short>& value);
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<unsigned short>& value);
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<int>& value);
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<unsigned int>& value);
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<long>& value);
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<unsigned long>& value);

CBasePropStorage& operator>>(CBasePropStorage& storage, CString& value);
CBasePropStorage& operator>>(CBasePropStorage& storage, double& value);
CBasePropStorage& operator>>(CBasePropStorage& storage, bool& value);
CBasePropStorage& operator>>(CBasePropStorage& storage, wchar_t& value);
CBasePropStorage& operator>>(CBasePropStorage& storage, unsigned char& value);
CBasePropStorage& operator>>(CBasePropStorage& storage, short& value);
CBasePropStorage& operator>>(CBasePropStorage& storage, unsigned short& value);
CBasePropStorage& operator>>(CBasePropStorage& storage, int& value);
CBasePropStorage& operator>>(CBasePropStorage& storage, unsigned int& value);
CBasePropStorage& operator>>(CBasePropStorage& storage, long& value);
CBasePropStorage& operator>>(CBasePropStorage& storage, unsigned long& value);

}  // namespace Serialization
