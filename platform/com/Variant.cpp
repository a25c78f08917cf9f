/*
 * Implements the variant life cycle and the conversions between its types. A conversion runs in
 * two stages: Read turns the source into a Scalar that no longer knows its exact type, and Convert
 * builds the target from that Scalar through AsInteger, AsReal, AsFlag or AsText. This way a new
 * type needs one reader and one writer instead of a routine for each pair. The result is built
 * apart from the destination, which is cleared and overwritten once the conversion has succeeded.
 * A variant must have been initialised before it is cleared, copied into or converted into, since
 * these steps read its type tag to decide what to free.
 */
#include "platform/com/Variant.h"

#include <charconv>
#include <cmath>
#include <cwctype>
#include <limits>
#include <optional>
#include <string>
#include <variant>

namespace {

bool IsInterface(VARTYPE type) { return type == VT_UNKNOWN || type == VT_DISPATCH; }

// Lists the types whose ownership rules this code handles. Clearing, copying and converting refuse
// other tags, so a type added here also needs its cleanup in VariantClear, its duplication in
// VariantCopy and its cases in Read and Convert.
bool IsKnown(VARTYPE type) {
    switch (type) {
        case VT_EMPTY:
        case VT_I2:
        case VT_I4:
        case VT_R4:
        case VT_R8:
        case VT_BSTR:
        case VT_DISPATCH:
        case VT_BOOL:
        case VT_UNKNOWN:
        case VT_UI4:
        case VT_INT:
            return true;
        default:
            return false;
    }
}

// What a convertible value is once its type is set aside.
struct Empty {};
using Scalar = std::variant<Empty, LONGLONG, double, bool, std::wstring>;

// Interfaces and unknown tags have no scalar form and give nullopt, which VariantChangeType
// reports as a type mismatch.
std::optional<Scalar> Read(const VARIANT& v) {
    switch (v.vt) {
        case VT_EMPTY:
            return Scalar{Empty{}};
        case VT_I2:
            return Scalar{LONGLONG{v.iVal}};
        case VT_I4:
            return Scalar{LONGLONG{v.lVal}};
        case VT_INT:
            return Scalar{LONGLONG{v.intVal}};
        case VT_UI4:
            return Scalar{LONGLONG{v.ulVal}};
        case VT_R4:
            // Widening to double is exact, so the float's own rounding becomes visible: 0.1f later
            // prints as 0.100000001490116.
            return Scalar{double{v.fltVal}};
        case VT_R8:
            return Scalar{v.dblVal};
        case VT_BOOL:
            return Scalar{v.boolVal != VARIANT_FALSE};
        case VT_BSTR:
            // A null string counts as empty text. The length comes from the string's stored count,
            // not from a terminator, so embedded null characters are kept.
            return Scalar{
                std::wstring(v.bstrVal != nullptr ? v.bstrVal : L"", SysStringLen(v.bstrVal))};
        default:
            return std::nullopt;
    }
}

std::wstring Trimmed(const std::wstring& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::iswspace(static_cast<wint_t>(text[first]))) ++first;
    while (last > first && std::iswspace(static_cast<wint_t>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

// The whole text as a number in the C locale.
std::optional<double> ParseNumber(const std::wstring& text) {
    // Surrounding white space is dropped first, because from_chars accepts none and the whole text
    // must be used up.
    const std::wstring trimmed = Trimmed(text);
    std::string narrow;
    for (const wchar_t c : trimmed) {
        // Characters outside ASCII are refused here, before the cast to char could turn them into
        // something that reads as a digit.
        if (c > 0x7F) return std::nullopt;
        narrow += static_cast<char>(c);
    }
    // from_chars takes a leading minus but no plus, so the plus is removed by hand.
    if (!narrow.empty() && narrow.front() == '+') narrow.erase(0, 1);
    double value = 0.0;
    const char* end = narrow.data() + narrow.size();
    const auto [stop, error] = std::from_chars(narrow.data(), end, value);
    // Trailing characters fail the parse: "12" gives 12, while "12 kg" stops at the space and
    // gives nullopt. Empty or blank text is no number either, unlike VT_EMPTY, which reads as 0.
    if (narrow.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool EqualsNoCase(const std::wstring& a, const wchar_t* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != L'\0'; ++i)
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i])))
            return false;
    // Both texts must end together, so a mere prefix such as "tru" does not match "true".
    return i == a.size() && b[i] == L'\0';
}

// Ties go to the even neighbour: 2.5 has floor 2 and stays 2, 3.5 has floor 3 and becomes 4, and
// -2.5 has floor -3 and becomes -2.
double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) return floor + 1.0;
    if (fraction < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

// The value is a plain VARIANT without a destructor. Whoever receives a successful result must
// store it or clear it, or a string in it leaks.
struct Converted {
    HRESULT hr = S_OK;
    VARIANT value{};
};

Converted Fail(HRESULT hr) { return Converted{hr, {}}; }

// An integer of the target's range; reals round half to even.
std::optional<LONGLONG> AsInteger(const Scalar& scalar, HRESULT& hr) {
    hr = S_OK;
    if (std::holds_alternative<Empty>(scalar)) return 0;
    if (const auto* integer = std::get_if<LONGLONG>(&scalar)) return *integer;
    // True is -1 as a number, matching VARIANT_TRUE; AsReal and AsText keep the same convention.
    if (const auto* flag = std::get_if<bool>(&scalar)) return *flag ? -1 : 0;
    double real = 0.0;
    if (const auto* number = std::get_if<double>(&scalar))
        real = *number;
    else if (const auto parsed = ParseNumber(std::get<std::wstring>(scalar)))
        real = *parsed;
    else {
        hr = DISP_E_TYPEMISMATCH;
        return std::nullopt;
    }
    const double rounded = RoundHalfEven(real);
    // The limits lie just inside the 64-bit range, since casting a double beyond it is undefined.
    // The negated form also catches NaN, for which both comparisons are false.
    if (!(rounded >= -9.2e18 && rounded <= 9.2e18)) {
        hr = DISP_E_OVERFLOW;
        return std::nullopt;
    }
    return static_cast<LONGLONG>(rounded);
}

std::optional<double> AsReal(const Scalar& scalar) {
    if (std::holds_alternative<Empty>(scalar)) return 0.0;
    if (const auto* integer = std::get_if<LONGLONG>(&scalar)) return static_cast<double>(*integer);
    if (const auto* flag = std::get_if<bool>(&scalar)) return *flag ? -1.0 : 0.0;
    if (const auto* number = std::get_if<double>(&scalar)) return *number;
    return ParseNumber(std::get<std::wstring>(scalar));
}

std::optional<bool> AsFlag(const Scalar& scalar) {
    // The words are tried before the number, in any letter case. Other text must parse as a
    // number, so "0" is false, "-1" is true and "yes" gives nullopt.
    if (const auto* text = std::get_if<std::wstring>(&scalar)) {
        if (EqualsNoCase(Trimmed(*text), L"true")) return true;
        if (EqualsNoCase(Trimmed(*text), L"false")) return false;
    }
    const auto real = AsReal(scalar);
    if (!real) return std::nullopt;
    return *real != 0.0;
}

std::wstring AsText(const Scalar& scalar, USHORT flags) {
    if (std::holds_alternative<Empty>(scalar)) return {};
    if (const auto* integer = std::get_if<LONGLONG>(&scalar)) return std::to_wstring(*integer);
    if (const auto* flag = std::get_if<bool>(&scalar)) {
        if ((flags & VARIANT_ALPHABOOL) != 0) return *flag ? L"True" : L"False";
        return *flag ? L"-1" : L"0";
    }
    if (const auto* number = std::get_if<double>(&scalar)) {
        // Fifteen significant digits, as automation shows reals.
        char buffer[64];
        // Fifteen digits hide binary rounding noise, so 0.1 + 0.2 shows as 0.3. The general format
        // turns to an exponent for large values: 1e20 becomes "1E+20" after the loop below.
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, *number, std::chars_format::general, 15);
        std::wstring text(buffer, result.ptr);
        for (wchar_t& c : text)
            if (c == L'e') c = L'E';
        return text;
    }
    return std::get<std::wstring>(scalar);
}

// The field pointer picks the union member and also fixes Target, whose limits are then the range
// checked. The check follows the rounding: 32767.5 rounds to 32768 and overflows VT_I2.
template <class Target>
Converted IntegerInto(const Scalar& scalar, VARTYPE type, Target VARIANT::*field) {
    HRESULT hr = S_OK;
    const auto integer = AsInteger(scalar, hr);
    if (!integer) return Fail(hr);
    if (*integer < static_cast<LONGLONG>(std::numeric_limits<Target>::min()) ||
        *integer > static_cast<LONGLONG>(std::numeric_limits<Target>::max()))
        return Fail(DISP_E_OVERFLOW);
    Converted out;
    out.value.vt = type;
    out.value.*field = static_cast<Target>(*integer);
    return out;
}

Converted Convert(const Scalar& scalar, USHORT flags, VARTYPE type) {
    Converted out;
    out.value.vt = type;
    switch (type) {
        case VT_EMPTY:
            return out;
        case VT_I2:
            return IntegerInto(scalar, type, &VARIANT::iVal);
        case VT_I4:
            return IntegerInto(scalar, type, &VARIANT::lVal);
        case VT_INT:
            return IntegerInto(scalar, type, &VARIANT::intVal);
        case VT_UI4:
            return IntegerInto(scalar, type, &VARIANT::ulVal);
        case VT_R4:
        case VT_R8: {
            const auto real = AsReal(scalar);
            if (!real) return Fail(DISP_E_TYPEMISMATCH);
            if (type == VT_R8) {
                out.value.dblVal = *real;
            } else {
                // Infinity and NaN pass through, as a float can hold them; a finite value beyond
                // the float range, such as 1e39, is an overflow.
                if (std::isfinite(*real) && std::fabs(*real) > std::numeric_limits<float>::max())
                    return Fail(DISP_E_OVERFLOW);
                out.value.fltVal = static_cast<float>(*real);
            }
            return out;
        }
        case VT_BOOL: {
            const auto flag = AsFlag(scalar);
            if (!flag) return Fail(DISP_E_TYPEMISMATCH);
            out.value.boolVal = *flag ? VARIANT_TRUE : VARIANT_FALSE;
            return out;
        }
        case VT_BSTR: {
            const std::wstring text = AsText(scalar, flags);
            // The length is passed explicitly so that embedded null characters survive. Empty text
            // still gets an allocated string, so null here means that memory ran out.
            out.value.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
            if (out.value.bstrVal == nullptr) return Fail(E_OUTOFMEMORY);
            return out;
        }
        default:
            return Fail(DISP_E_TYPEMISMATCH);
    }
}

}  // namespace

// Overwrites without freeing. It is meant for raw storage; on a variant that owns a string or a
// reference, the owned value would be lost.
void VariantInit(VARIANTARG* variant) {
    variant->vt = VT_EMPTY;
    variant->wReserved1 = variant->wReserved2 = variant->wReserved3 = 0;
    variant->llVal = 0;
}

HRESULT VariantClear(VARIANTARG* variant) {
    if (variant == nullptr) return E_INVALIDARG;
    if (!IsKnown(variant->vt)) return DISP_E_BADVARTYPE;
    if (variant->vt == VT_BSTR) SysFreeString(variant->bstrVal);
    // One release through punkVal serves both interface types, as IDispatch derives from IUnknown
    // and the pointers share the union.
    if (IsInterface(variant->vt) && variant->punkVal != nullptr) variant->punkVal->Release();
    // Resetting the tag after the release makes a second clear harmless.
    VariantInit(variant);
    return S_OK;
}

HRESULT VariantCopy(VARIANTARG* destination, const VARIANTARG* source) {
    if (destination == nullptr || source == nullptr) return E_INVALIDARG;
    // Clearing the destination would free the source's own string if both were the same variant,
    // so this test must stay ahead of it.
    if (destination == source) return S_OK;
    // The source is checked before the destination is cleared, so a refused type costs the
    // destination nothing.
    if (!IsKnown(source->vt)) return DISP_E_BADVARTYPE;
    if (const HRESULT hr = VariantClear(destination); FAILED(hr)) return hr;
    // The bitwise copy shares the source's string or interface until the next steps give it a
    // string or a reference of its own.
    VARIANT copy = *source;
    if (source->vt == VT_BSTR && source->bstrVal != nullptr) {
        copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
        if (copy.bstrVal == nullptr) return E_OUTOFMEMORY;
    }
    if (IsInterface(source->vt) && source->punkVal != nullptr) source->punkVal->AddRef();
    *destination = copy;
    return S_OK;
}

HRESULT VariantChangeType(VARIANTARG* destination, const VARIANTARG* source, USHORT flags,
                          VARTYPE type) {
    if (destination == nullptr || source == nullptr) return E_INVALIDARG;
    if (!IsKnown(type)) return DISP_E_BADVARTYPE;
    // The same type needs no scalar, which lets interfaces be copied even though Read cannot take
    // them. Converting VT_DISPATCH to VT_UNKNOWN, by contrast, is a type mismatch.
    if (source->vt == type) return VariantCopy(destination, source);
    const auto scalar = Read(*source);
    if (!scalar) return DISP_E_TYPEMISMATCH;
    Converted converted = Convert(*scalar, flags, type);
    if (FAILED(converted.hr)) return converted.hr;
    // Cleared this late because the destination may be the source, which has been read by now, and
    // because a failed conversion must leave it untouched.
    if (const HRESULT hr = VariantClear(destination); FAILED(hr)) {
        // The destination's type was unknown and could not be cleared, so the new value has no
        // owner and is freed here.
        VariantClear(&converted.value);
        return hr;
    }
    *destination = converted.value;
    return S_OK;
}
