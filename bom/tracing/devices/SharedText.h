#pragma once
// A text that copies share: the records placed on the networks carry the same few kind and
// type names many thousand times, and each copy of a shared text costs no allocation. The
// text never changes in place; assigning another text gives this copy its own.

#include <iosfwd>
#include <memory>

#include "platform/base/strings/CString.h"

namespace tracing {

class SharedText {
public:
    SharedText() = default;
    SharedText(const CString& text)
        : m_text(text.IsEmpty() ? nullptr : std::make_shared<const CString>(text)) {}
    SharedText(const wchar_t* text) : SharedText(CString(text)) {}

    const CString& Get() const { return m_text ? *m_text : Empty(); }
    operator const CString&() const { return Get(); }
    const wchar_t* GetString() const { return Get().GetString(); }
    bool IsEmpty() const { return !m_text; }
    // Whether both copies hold the one text, not only equal ones.
    bool SharesWith(const SharedText& other) const { return m_text == other.m_text; }

    friend bool operator==(const SharedText& a, const SharedText& b) {
        return a.m_text == b.m_text || a.Get() == b.Get();
    }
    friend bool operator==(const SharedText& a, const CString& b) { return a.Get() == b; }
    friend bool operator==(const SharedText& a, const wchar_t* b) { return a.Get() == b; }

private:
    static const CString& Empty() {
        static const CString empty;
        return empty;
    }

    std::shared_ptr<const CString> m_text;  // null while empty
};

// Readable test output, as for the text itself.
inline void PrintTo(const SharedText& text, std::ostream* out) { PrintTo(text.Get(), out); }

}  // namespace tracing
