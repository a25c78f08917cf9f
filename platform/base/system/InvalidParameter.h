#pragma once
// The C run-time's invalid-parameter report: a run-time function that finds
// an argument it cannot work with calls the process-wide handler. Without a
// handler the report ends the process, as the platform's default does.

#include <cstdint>

using _invalid_parameter_handler = void (*)(const wchar_t* expression, const wchar_t* function,
                                            const wchar_t* file, unsigned int line,
                                            std::uintptr_t reserved);

// Installs `handler` for the whole process and returns the one it replaces.
_invalid_parameter_handler _set_invalid_parameter_handler(_invalid_parameter_handler handler);
_invalid_parameter_handler _get_invalid_parameter_handler();

// Reports an invalid parameter with its details. Returns only when the
// handler returns.
void _invalid_parameter(const wchar_t* expression, const wchar_t* function, const wchar_t* file,
                        unsigned int line, std::uintptr_t reserved);
// The report of a release build: no details.
void _invalid_parameter_noinfo();
