/*
 * Bounded wide copies: the two public functions check the destination, then share one routine that
 * measures, copies and terminates. Errors go through a helper that calls the invalid-parameter
 * handler before setting errno and returning the code.
 */
#include "platform/base/strings/SecureString.h"

#include <cerrno>
#include <cstdint>
#include <cwchar>

#include "platform/base/system/InvalidParameter.h"

namespace {

errno_t Invalid(errno_t error) {
    _invalid_parameter_noinfo();
    errno = error;
    return error;
}

// The destination is known to hold at least one character.
errno_t CopyInto(wchar_t* destination, std::size_t size, const wchar_t* source, std::size_t count,
                 bool truncate) {
    // Emptied first, so both error returns below leave an empty text.
    destination[0] = 0;
    if (source == nullptr) return Invalid(EINVAL);
    std::size_t length = 0;
    while (length < count && source[length] != 0) ++length;
    // Strictly less keeps room for the terminator: size 4 takes "abc", while "abcd" is refused or
    // cut to "abc".
    if (length < size) {
        std::wmemcpy(destination, source, length);
        destination[length] = 0;
        return 0;
    }
    if (!truncate) return Invalid(ERANGE);
    std::wmemcpy(destination, source, size - 1);
    destination[size - 1] = 0;
    return STRUNCATE;
}

}  // namespace

errno_t wcscpy_s(wchar_t* destination, std::size_t size, const wchar_t* source) {
    if (destination == nullptr || size == 0) return Invalid(EINVAL);
    return CopyInto(destination, size, source, SIZE_MAX, false);
}

errno_t wcsncpy_s(wchar_t* destination, std::size_t size, const wchar_t* source,
                  std::size_t count) {
    if (count == 0 && destination == nullptr && size == 0) return 0;
    if (destination == nullptr || size == 0) return Invalid(EINVAL);
    // A zero count succeeds without looking at the source, which may be null.
    if (count == 0) {
        destination[0] = 0;
        return 0;
    }
    return CopyInto(destination, size, source, count, count == _TRUNCATE);
}
