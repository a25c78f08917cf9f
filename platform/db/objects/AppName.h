#pragma once
// An application's name as an object's extended data holds it. Every object that carries an
// application shares one copy of its name: finding an application's data compares the name of
// each one an object carries, and a name kept with each object would be a cache miss apiece.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::db {

class AppName {
public:
    AppName();
    AppName(std::wstring_view name);
    AppName(const std::wstring& name) : AppName(std::wstring_view(name)) {}
    AppName(const wchar_t* name) : AppName(std::wstring_view(name != nullptr ? name : L"")) {}

    const std::wstring& str() const { return *m_name; }
    operator const std::wstring&() const { return *m_name; }
    operator std::wstring_view() const { return *m_name; }
    const wchar_t* c_str() const { return m_name->c_str(); }
    bool empty() const { return m_name->empty(); }
    std::size_t size() const { return m_name->size(); }

    friend bool operator==(const AppName& a, const AppName& b) {
        return a.m_name == b.m_name || *a.m_name == *b.m_name;
    }
    friend bool operator==(const AppName& a, std::wstring_view b) { return *a.m_name == b; }
    friend bool operator==(const AppName& a, const wchar_t* b) {
        return *a.m_name == std::wstring_view(b != nullptr ? b : L"");
    }

private:
    // Never null; the names live as long as the process.
    const std::wstring* m_name;
};

}  // namespace platform::db
