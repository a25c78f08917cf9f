#pragma once
// A record's text field. Until a value is set it reads as its kind's default, one text held
// for the program, so a record made and filled costs no copy of the defaults it replaces.

#include <string>
#include <utility>
#include <variant>

namespace pxf {

class FieldText {
public:
    explicit FieldText(const std::wstring& byDefault) : m_text(&byDefault) {}

    const std::wstring& Get() const {
        const std::wstring* own = std::get_if<std::wstring>(&m_text);
        return own != nullptr ? *own : *std::get<const std::wstring*>(m_text);
    }
    // Copied or moved straight into the field: a record filled with many texts makes no
    // intermediate copy of each.
    void Set(const std::wstring& text) {
        if (std::wstring* own = std::get_if<std::wstring>(&m_text))
            *own = text;
        else
            m_text.emplace<std::wstring>(text);
    }
    void Set(std::wstring&& text) {
        if (std::wstring* own = std::get_if<std::wstring>(&m_text))
            *own = std::move(text);
        else
            m_text.emplace<std::wstring>(std::move(text));
    }

private:
    std::variant<const std::wstring*, std::wstring> m_text;
};

}  // namespace pxf
