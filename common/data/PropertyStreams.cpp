/*
 * Converts CString, double, bool, character and integer values to and from the properties of a
 * storage. Integers and characters go through two templates that share one table of ranges:
 * WriteInteger checks the number and stores its text, ReadInteger parses the text and checks it
 * again before it narrows. The stream operators pick the template or the plain storage call by the
 * value's type. Each returns the storage, so calls chain, and values must be read in the order the
 * storage hands them out.
 */
#include "common/data/PropertyStreams.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace Serialization {

namespace {

// The range a stored integer must lie in to be read into T: the type's own,
// and 32 bits at most, as the stored form was made by a 32-bit long.
template <class T>
struct StoredRange {
    using Limits = std::numeric_limits<T>;
    // For an unsigned T this is 0. For a 64-bit long it is -2147483648, the 32-bit minimum.
    static constexpr std::int64_t kMin =
        std::max<std::int64_t>(Limits::min(), std::numeric_limits<std::int32_t>::min());
    // Compared as unsigned 64-bit because the maximum of a 64-bit unsigned long does not fit in
    // int64_t. After the minimum is taken the cast is exact: 255 for unsigned char, 4294967295 for
    // any unsigned long.
    static constexpr std::int64_t kMax = static_cast<std::int64_t>(std::min<std::uint64_t>(
        Limits::max(), Limits::is_signed ? std::numeric_limits<std::int32_t>::max()
                                         : std::numeric_limits<std::uint32_t>::max()));
};

// wchar_t holds one UTF-16 code unit in the stored form.
template <>
struct StoredRange<wchar_t> {
    static constexpr std::int64_t kMin = 0;
    static constexpr std::int64_t kMax = 0xFFFF;
};

bool IsBlank(wchar_t ch) {
    return ch == L' ' || ch == L'\t' || ch == L'\n' || ch == L'\v' || ch == L'\f' || ch == L'\r';
}

// Reads [blanks] [sign] digits and nothing after; false when the text is not
// that. The magnitude saturates far beyond any target's range.
bool ParseDecimal(const std::wstring& text, std::int64_t& number) {
    // Traced: " -7" gives -7 and "+5" gives 5, while "", "-", "+-5" and "12 " are refused.
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    const std::size_t digits = i;
    // Capping at 2^40 keeps the next magnitude * 10 + 9 well inside 64 bits, however many digits
    // follow. The cap is above all kMax values, so an overlong number is reported as an overflow
    // and not as a format error.
    constexpr std::int64_t kSaturated = std::int64_t{1} << 40;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - L'0'), kSaturated);
    // The first test catches a text without digits, the second anything left after them.
    if (i == digits || i != text.size()) return false;
    number = negative ? -magnitude : magnitude;
    return true;
}

// A value the stored form cannot hold is refused here, as reading it back would be.
template <class T>
CBasePropStorage& WriteInteger(CBasePropStorage& storage, const CNamedValue<T>& value) {
    const auto number = [&value] {
        // The std::cmp_ functions do not accept wchar_t. Going through an unsigned type also turns
        // a negative wchar_t into a large number, which the range check then refuses.
        if constexpr (std::is_same_v<T, wchar_t>) {
            return static_cast<std::uint32_t>(value.m_value);
        } else {
            return value.m_value;
        }
    }();
    // Made before the check because the exception carries this text as well.
    std::wstring text = std::to_wstring(number);
    const bool fits = std::cmp_greater_equal(number, StoredRange<T>::kMin) &&
                      std::cmp_less_equal(number, StoredRange<T>::kMax);
    if (!fits) throw CSerializeOverflow(CString(text));
    storage.WriteString(value.m_name, CString(std::move(text)));
    return storage;
}

// `value` is assigned only after both checks, so it keeps its old content when this throws.
template <class T>
CBasePropStorage& ReadInteger(CBasePropStorage& storage, T& value) {
    // At the end ReadString would leave `text` empty, and that would fail to parse. Testing first
    // makes an absent trailing property read as zero.
    if (storage.EndOfStorage()) {
        value = T{};
        return storage;
    }
    CString text;
    storage.ReadString(&text);
    std::int64_t number = 0;
    if (!ParseDecimal(text.str(), number)) throw CSerializeFormatError(text);
    // Must come before the cast: 70000 narrowed to a 16-bit unsigned short would silently become
    // 4464.
    if (number < StoredRange<T>::kMin || number > StoredRange<T>::kMax)
        throw CSerializeOverflow(text);
    value = static_cast<T>(number);
    return storage;
}

}  // namespace

CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<CString>& value) {
    storage.WriteString(value.m_name, value.m_value);
    return storage;
}

// Kept as a double property, not as text, so it has to be read back with the double operator.
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<double>& value) {
    storage.WriteDouble(value.m_name, value.m_value);
    return storage;
}

CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<bool>& value) {
    storage.WriteString(value.m_name, value.m_value ? L"1" : L"0");
    return storage;
}

// Stores the code, not the character: L'A' becomes "65". A code above 0xFFFF, possible where
// wchar_t is 32 bits wide, throws.
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<wchar_t>& value) {
    return WriteInteger(storage, value);
}
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<unsigned char>& value) {
    return WriteInteger(storage, value);
}
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<short>& value) {
    return WriteInteger(storage, value);
}
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<unsigned short>& value) {
    return WriteInteger(storage, value);
}
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<int>& value) {
    return WriteInteger(storage, value);
}
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<unsigned int>& value) {
    return WriteInteger(storage, value);
}
// With a 64-bit long, 2147483648 already throws and nothing is written.
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<long>& value) {
    return WriteInteger(storage, value);
}
CBasePropStorage& operator<<(CBasePropStorage& storage, const CNamedValue<unsigned long>& value) {
    return WriteInteger(storage, value);
}

CBasePropStorage& operator>>(CBasePropStorage& storage, CString& value) {
    // ReadString leaves its target alone at the end, so the old text has to be emptied here.
    if (storage.EndOfStorage()) {
        value.Empty();
    } else {
        storage.ReadString(&value);
    }
    return storage;
}

CBasePropStorage& operator>>(CBasePropStorage& storage, double& value) {
    if (storage.EndOfStorage()) {
        value = 0.0;
    } else {
        storage.ReadDouble(&value);
    }
    return storage;
}

CBasePropStorage& operator>>(CBasePropStorage& storage, bool& value) {
    // Read as a number from 0 to 255: "2" is true, "256" throws CSerializeOverflow and "true"
    // throws CSerializeFormatError. At the end of the storage the number is 0, hence false.
    unsigned char number = 0;
    storage >> number;
    value = number != 0;
    return storage;
}

CBasePropStorage& operator>>(CBasePropStorage& storage, wchar_t& value) {
    return ReadInteger(storage, value);
}
CBasePropStorage& operator>>(CBasePropStorage& storage, unsigned char& value) {
    return ReadInteger(storage, value);
}
CBasePropStorage& operator>>(CBasePropStorage& storage, short& value) {
    return ReadInteger(storage, value);
}
CBasePropStorage& operator>>(CBasePropStorage& storage, unsigned short& value) {
    return ReadInteger(storage, value);
}
CBasePropStorage& operator>>(CBasePropStorage& storage, int& value) {
    return ReadInteger(storage, value);
}
CBasePropStorage& operator>>(CBasePropStorage& storage, unsigned int& value) {
    return ReadInteger(storage, value);
}
CBasePropStorage& operator>>(CBasePropStorage& storage, long& value) {
    return ReadInteger(storage, value);
}
CBasePropStorage& operator>>(CBasePropStorage& storage, unsigned long& value) {
    return ReadInteger(storage, value);
}

}  // namespace Serialization
