#pragma once
// The value a rule file's text names, from a table of (text, value); the fallback for any
// other text.

#include "platform/base/strings/CString.h"

namespace tracing {

template <class Table, class Value>
Value LookupName(const Table& table, const CString& text, Value fallback) {
    for (const auto& [name, value] : table) {
        if (text == name) return value;
    }
    return fallback;
}

}  // namespace tracing
