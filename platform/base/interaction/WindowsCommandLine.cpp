/*
 * Splits a parameter string in one pass from left to right, carrying the argument being built and
 * two flags: whether an argument has begun and whether quotes are open.
 */
#include "platform/base/interaction/WindowsCommandLine.h"

namespace platform {

std::vector<std::wstring> SplitWindowsParameters(std::wstring_view parameters) {
    std::vector<std::wstring> arguments;
    std::wstring current;
    bool inArgument = false;
    bool quoted = false;
    size_t i = 0;
    while (i < parameters.size()) {
        const wchar_t ch = parameters[i];
        if (!quoted && (ch == L' ' || ch == L'\t' || ch == L'\n' || ch == L'\r')) {
            if (inArgument) arguments.push_back(std::move(current)), current.clear();
            inArgument = false;
            ++i;
            continue;
        }
        // Set before quotes are looked at, so "" alone still yields an empty argument.
        inArgument = true;
        if (ch == L'\\') {
            size_t count = 0;
            while (i < parameters.size() && parameters[i] == L'\\') ++count, ++i;
            // Three backslashes and a quote give one backslash and a literal quote; after two, the
            // quote is left unread for the next turn of the loop.
            if (i < parameters.size() && parameters[i] == L'"') {
                current.append(count / 2, L'\\');
                if (count % 2 == 1) current += L'"', ++i;
            } else {
                current.append(count, L'\\');
            }
            continue;
        }
        if (ch == L'"') {
            if (quoted && i + 1 < parameters.size() && parameters[i + 1] == L'"') {
                // Inside quotes, a""b gives a"b and quoting stays on.
                current += L'"';
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        current += ch;
        ++i;
    }
    if (inArgument) arguments.push_back(std::move(current));
    return arguments;
}

}  // namespace platform
