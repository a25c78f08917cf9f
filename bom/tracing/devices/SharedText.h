#pragma once
// A text that copies share: the records placed on the networks carry the same few kind and
// type names many thousand times, and each copy of a shared text costs no allocation. The
// text never changes in place; assigning another text gives this copy its own.
// The text and its count of holders are one block behind one pointer, and the count is a plain
// one: a placement holds three of these texts, and the records are made, copied and let go on
// the host's one thread.

#include <cstddef>
#include <iosfwd>
#include <utility>

#include "platform/base/strings/CString.h"

namespace tracing {

class SharedText {
public:
    SharedText() = default;
    SharedText(const CString& text) : m_text(text.IsEmpty() ? nullptr : new Counted{1, text}) {}
    SharedText(const wchar_t* text) : SharedText(CString(text)) {}
    SharedText(const SharedText& other) noexcept : m_text(other.m_text) {
        if (m_text != nullptr) ++m_text->holders;
    }
    SharedText(SharedText&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)) {}
    // Taken by value, so that assigning a copy of itself or of its own text is safe.
    SharedText& operator=(SharedText other) noexcept {
        std::swap(m_text, other.m_text);
        return *this;
    }
    ~SharedText() {
        if (m_text != nullptr && --m_text->holders == 0) delete m_text;
    }

    const CString& Get() const { return m_text != nullptr ? m_text->text : Empty(); }
    operator const CString&() const { return Get(); }
    const wchar_t* GetString() const { return Get().GetString(); }
    bool IsEmpty() const { return m_text == nullptr; }
    // Whether both copies hold the one text, not only equal ones.
    bool SharesWith(const SharedText& other) const { return m_text == other.m_text; }

    friend bool operator==(const SharedText& a, const SharedText& b) {
        return a.m_text == b.m_text || a.Get() == b.Get();
    }
    friend bool operator==(const SharedText& a, const CString& b) { return a.Get() == b; }
    friend bool operator==(const SharedText& a, const wchar_t* b) { return a.Get() == b; }

private:
    struct Counted {
        std::size_t holders;
        const CString text;
    };

    static const CString& Empty() {
        static const CString empty;
        return empty;
    }

    Counted* m_text = nullptr;  // null while empty
};

// Readable test output, as for the text itself.
inline void PrintTo(const SharedText& text, std::ostream* out) { PrintTo(text.Get(), out); }

}  // namespace tracing
