#pragma once
// A text that copies share: the records placed on the networks carry the same few kind and
// type names many thousand times (a placement holds three of these texts), and each copy of a
// shared text costs no allocation. The text never changes in place; assigning another text
// gives this copy its own.

#include <iosfwd>

#include "bom/tracing/devices/SharedValue.h"
#include "platform/base/strings/CString.h"

namespace tracing {

class SharedText {
public:
    SharedText() = default;
    SharedText(const CString& text) : m_text(text.IsEmpty() ? Text() : Text(text)) {}
    SharedText(const wchar_t* text) : SharedText(CString(text)) {}

    const CString& Get() const { return m_text ? *m_text.Get() : Empty(); }
    operator const CString&() const { return Get(); }
    const wchar_t* GetString() const { return Get().GetString(); }
    bool IsEmpty() const { return !m_text; }
    // Whether both copies hold the one text, not only equal ones.
    bool SharesWith(const SharedText& other) const { return m_text.SharesWith(other.m_text); }

    friend bool operator==(const SharedText& a, const SharedText& b) {
        return a.SharesWith(b) || a.Get() == b.Get();
    }
    friend bool operator==(const SharedText& a, const CString& b) { return a.Get() == b; }
    friend bool operator==(const SharedText& a, const wchar_t* b) { return a.Get() == b; }

private:
    // Never edited: the text stays as it was made.
    using Text = SharedValue<CString>;

    static const CString& Empty() {
        static const CString empty;
        return empty;
    }

    Text m_text;  // none while empty
};

// Readable test output, as for the text itself.
inline void PrintTo(const SharedText& text, std::ostream* out) { PrintTo(text.Get(), out); }

}  // namespace tracing
