#pragma once
// A record's text field. Until a value is set it reads as its kind's default, one text held
// for the program, so a record made and filled costs no copy of the defaults it replaces.

#include <string>
#include <utility>

namespace pxf {

class FieldText {
public:
    explicit FieldText(const std::wstring& byDefault) : m_text(&byDefault) {}
    FieldText(const FieldText& other) : m_own(other.m_own), m_text(other.Shown(m_own)) {}
    FieldText(FieldText&& other) noexcept
        : m_own(std::move(other.m_own)), m_text(other.Shown(m_own)) {}
    FieldText& operator=(const FieldText& other) {
        if (this != &other) {
            m_own = other.m_own;
            m_text = other.Shown(m_own);
        }
        return *this;
    }
    FieldText& operator=(FieldText&& other) noexcept {
        if (this != &other) {
            m_own = std::move(other.m_own);
            m_text = other.Shown(m_own);
        }
        return *this;
    }
    ~FieldText() = default;

    const std::wstring& Get() const { return *m_text; }
    // Copied or moved straight into the field's own text.
    void Set(const std::wstring& text) {
        m_own = text;
        m_text = &m_own;
    }
    void Set(std::wstring&& text) {
        m_own = std::move(text);
        m_text = &m_own;
    }

private:
    // What a copy holding `own` shows: its own text where this one shows its own, else the
    // same default.
    const std::wstring* Shown(const std::wstring& own) const {
        return m_text == &m_own ? &own : m_text;
    }

    std::wstring m_own;
    const std::wstring* m_text;  // the default, or m_own once a text is set
};

}  // namespace pxf
