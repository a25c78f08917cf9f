#include "platform/base/strings/WinFormat.h"

#include <locale.h>

#include <clocale>
#include <cstdio>
#include <cwchar>

#include "platform/base/strings/Utf8.h"

namespace platform {

namespace {

enum class Length { None, Short, Char, Long, LongLong, Size, IntMax, PtrDiff, LongDouble, Wide };

struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    Length length = Length::None;
    wchar_t conversion = 0;
};

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// Formats one narrow printf conversion in the C locale.
template <typename T>
std::wstring FormatNumber(const Spec& spec, const char* lengthText, char conversion, T value) {
    std::string fmt = "%" + spec.flags;
    if (spec.width >= 0) fmt += std::to_string(spec.width);
    if (spec.precision >= 0) fmt += "." + std::to_string(spec.precision);
    fmt += lengthText;
    fmt += conversion;
    const locale_t previous = uselocale(CLocale());
    const int size = std::snprintf(nullptr, 0, fmt.c_str(), value);
    std::string out(size > 0 ? size : 0, '\0');
    if (size > 0) std::snprintf(out.data(), out.size() + 1, fmt.c_str(), value);
    uselocale(previous);
    return std::wstring(out.begin(), out.end());
}

std::wstring Pad(std::wstring text, const Spec& spec) {
    if (spec.width > 0 && static_cast<int>(text.size()) < spec.width) {
        const std::wstring fill(spec.width - text.size(), L' ');
        text = spec.flags.find('-') != std::string::npos ? text + fill : fill + text;
    }
    return text;
}

bool WideArgument(const Spec& spec) {
    const bool upper = spec.conversion == L'S' || spec.conversion == L'C';
    if (spec.length == Length::Short) return false;
    if (spec.length == Length::Long || spec.length == Length::Wide) return true;
    return !upper;
}

}  // namespace

std::wstring FormatWinV(const wchar_t* format, va_list args) {
    std::wstring out;
    if (format == nullptr) return out;
    for (const wchar_t* p = format; *p != 0; ++p) {
        if (*p != L'%') {
            out += *p;
            continue;
        }
        ++p;
        if (*p == L'%') {
            out += L'%';
            continue;
        }
        Spec spec;
        while (*p != 0 && std::wcschr(L"-+ #0", *p) != nullptr)
            spec.flags += static_cast<char>(*p++);
        if (*p == L'*') {
            spec.width = va_arg(args, int);
            if (spec.width < 0) {
                spec.flags += '-';
                spec.width = -spec.width;
            }
            ++p;
        } else {
            while (*p >= L'0' && *p <= L'9')
                spec.width = (spec.width < 0 ? 0 : spec.width * 10) + (*p++ - L'0');
        }
        if (*p == L'.') {
            ++p;
            spec.precision = 0;
            if (*p == L'*') {
                spec.precision = va_arg(args, int);
                ++p;
            } else {
                while (*p >= L'0' && *p <= L'9')
                    spec.precision = spec.precision * 10 + (*p++ - L'0');
            }
        }
        if (*p == L'h') {
            ++p;
            spec.length = Length::Short;
            if (*p == L'h') {
                ++p;
                spec.length = Length::Char;
            }
        } else if (*p == L'l') {
            ++p;
            spec.length = Length::Long;
            if (*p == L'l') {
                ++p;
                spec.length = Length::LongLong;
            }
        } else if (*p == L'w') {
            ++p;
            spec.length = Length::Wide;
        } else if (*p == L'I' && p[1] == L'6' && p[2] == L'4') {
            p += 3;
            spec.length = Length::LongLong;
        } else if (*p == L'I' && p[1] == L'3' && p[2] == L'2') {
            p += 3;
        } else if (*p == L'I' || *p == L'z') {
            ++p;
            spec.length = Length::Size;
        } else if (*p == L'j') {
            ++p;
            spec.length = Length::IntMax;
        } else if (*p == L't') {
            ++p;
            spec.length = Length::PtrDiff;
        } else if (*p == L'L') {
            ++p;
            spec.length = Length::LongDouble;
        }
        spec.conversion = *p;
        if (*p == 0) break;

        switch (spec.conversion) {
            case L'd':
            case L'i': {
                const char c = static_cast<char>(spec.conversion);
                switch (spec.length) {
                    case Length::LongLong:
                    case Length::IntMax:
                        out += FormatNumber(spec, "ll", c, va_arg(args, long long));
                        break;
                    case Length::Size:
                    case Length::PtrDiff:
                        out += FormatNumber(spec, "t", c, va_arg(args, std::ptrdiff_t));
                        break;
                    case Length::Short:
                        out += FormatNumber(spec, "h", c, va_arg(args, int));
                        break;
                    case Length::Char:
                        out += FormatNumber(spec, "hh", c, va_arg(args, int));
                        break;
                    default:  // a Windows long is 32 bits, like int
                        out += FormatNumber(spec, "", c, va_arg(args, int));
                        break;
                }
                break;
            }
            case L'u':
            case L'o':
            case L'x':
            case L'X': {
                const char c = static_cast<char>(spec.conversion);
                switch (spec.length) {
                    case Length::LongLong:
                    case Length::IntMax:
                        out += FormatNumber(spec, "ll", c, va_arg(args, unsigned long long));
                        break;
                    case Length::Size:
                    case Length::PtrDiff:
                        out += FormatNumber(spec, "z", c, va_arg(args, std::size_t));
                        break;
                    case Length::Short:
                        out += FormatNumber(spec, "h", c, va_arg(args, unsigned));
                        break;
                    case Length::Char:
                        out += FormatNumber(spec, "hh", c, va_arg(args, unsigned));
                        break;
                    default:
                        out += FormatNumber(spec, "", c, va_arg(args, unsigned));
                        break;
                }
                break;
            }
            case L'e':
            case L'E':
            case L'f':
            case L'F':
            case L'g':
            case L'G':
            case L'a':
            case L'A': {
                const char c = static_cast<char>(spec.conversion);
                if (spec.length == Length::LongDouble)
                    out += FormatNumber(spec, "L", c, va_arg(args, long double));
                else
                    out += FormatNumber(spec, "", c, va_arg(args, double));
                break;
            }
            case L'p':
                out += FormatNumber(spec, "", 'p', va_arg(args, void*));
                break;
            case L'c':
            case L'C': {
                const wchar_t ch = static_cast<wchar_t>(va_arg(args, int));
                out +=
                    Pad(std::wstring(1, WideArgument(spec)
                                            ? ch
                                            : static_cast<wchar_t>(static_cast<unsigned char>(ch))),
                        spec);
                break;
            }
            case L's':
            case L'S': {
                std::wstring text;
                if (WideArgument(spec)) {
                    const wchar_t* s = va_arg(args, const wchar_t*);
                    text = s != nullptr ? s : L"(null)";
                } else {
                    const char* s = va_arg(args, const char*);
                    text = s != nullptr ? Utf8ToWide(s) : L"(null)";
                }
                if (spec.precision >= 0 && static_cast<int>(text.size()) > spec.precision)
                    text.resize(spec.precision);
                out += Pad(std::move(text), spec);
                break;
            }
            default:
                // Unknown conversion: kept as written, so the fault is visible.
                out += L'%';
                out += spec.conversion;
                break;
        }
    }
    return out;
}

std::wstring FormatWin(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    std::wstring out = FormatWinV(format, args);
    va_end(args);
    return out;
}

}  // namespace platform
