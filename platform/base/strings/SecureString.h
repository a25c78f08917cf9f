#pragma once
// The run-time's bounds-checked string copies. Every argument is validated
// first; a bad one is reported through the invalid-parameter handler and, if
// the handler returns, answered with an error code (the destination, when
// there is one, is left empty).

#include <cstddef>

using errno_t = int;

// Count for wcsncpy_s: copy what fits and cut the rest.
inline constexpr std::size_t _TRUNCATE = static_cast<std::size_t>(-1);
// wcsncpy_s with _TRUNCATE had to cut the text.
inline constexpr errno_t STRUNCATE = 80;

// Copies `source` with its terminator: EINVAL for a missing destination or
// source, ERANGE when it does not fit in `size` characters.
errno_t wcscpy_s(wchar_t* destination, std::size_t size, const wchar_t* source);

// Copies at most `count` characters of `source` and a terminator.
errno_t wcsncpy_s(wchar_t* destination, std::size_t size, const wchar_t* source, std::size_t count);

template <std::size_t size>
errno_t wcscpy_s(wchar_t (&destination)[size], const wchar_t* source) {
    return wcscpy_s(destination, size, source);
}

template <std::size_t size>
errno_t wcsncpy_s(wchar_t (&destination)[size], const wchar_t* source, std::size_t count) {
    return wcsncpy_s(destination, size, source, count);
}
