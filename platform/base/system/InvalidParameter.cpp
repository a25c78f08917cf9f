/*
 * Keeps one process-wide handler in an atomic and sends reports to it; with none installed, a
 * report goes to stderr and aborts the process.
 */
#include "platform/base/system/InvalidParameter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<_invalid_parameter_handler> g_handler{nullptr};

[[noreturn]] void ReportAndAbort(const wchar_t* expression, const wchar_t* function,
                                 const wchar_t* file, unsigned int line) {
    std::fputs("Invalid parameter passed to a C run-time function.\n", stderr);
    // The %ls fields need real strings, and _invalid_parameter_noinfo passes nulls, so the details
    // are printed only when all three are there.
    if (expression != nullptr && function != nullptr && file != nullptr)
        std::fprintf(stderr, "Expression: %ls\nFunction: %ls\nFile: %ls\nLine: %u\n", expression,
                     function, file, line);
    std::abort();
}

}  // namespace

_invalid_parameter_handler _set_invalid_parameter_handler(_invalid_parameter_handler handler) {
    return g_handler.exchange(handler);
}

_invalid_parameter_handler _get_invalid_parameter_handler() { return g_handler.load(); }

void _invalid_parameter(const wchar_t* expression, const wchar_t* function, const wchar_t* file,
                        unsigned int line, std::uintptr_t reserved) {
    // Loaded once, so that another thread clearing the handler between the test and the call
    // cannot make this call a null pointer.
    const _invalid_parameter_handler handler = g_handler.load();
    if (handler == nullptr) ReportAndAbort(expression, function, file, line);
    handler(expression, function, file, line, reserved);
}

void _invalid_parameter_noinfo() { _invalid_parameter(nullptr, nullptr, nullptr, 0, 0); }
