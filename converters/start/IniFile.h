#pragma once
// The in-memory INI file of the START open format and its 8-bit writer.

#include <deque>
#include <list>
#include <string>

#include "converters/start/IniEntries.h"

class CIniFile {
public:
    class CIniSectionW;

    // One "name=value" line; names repeat freely within a section.
    class CIniKeyW {
    public:
        CIniKeyW(CIniSectionW& section, std::wstring name);

        const std::wstring& GetName() const { return m_name; }
        const std::wstring& GetValue() const { return m_value; }
        void SetValue(std::wstring value) { m_value = std::move(value); }
        CIniSectionW& GetSection() const { return *m_section; }

    private:
        CIniSectionW* m_section;
        std::wstring m_name;
        std::wstring m_value;
    };

    class CIniSectionW : public CIniEntries {
    public:
        CIniSectionW(CIniFile& file, std::wstring name);
        CIniSectionW(const CIniSectionW&) = delete;
        CIniSectionW& operator=(const CIniSectionW&) = delete;

        // Always a new entry with an empty value, after the last one.
        CIniKeyW* AddKey(const std::wstring& name);
        void Add(const std::wstring& name, const std::wstring& value) override {
            AddKey(name)->SetValue(value);
        }
        const std::wstring& GetName() const { return m_name; }
        const std::deque<CIniKeyW>& GetKeys() const { return m_keys; }
        CIniFile& GetFile() const { return *m_file; }

    private:
        CIniFile* m_file;
        std::wstring m_name;
        std::deque<CIniKeyW> m_keys;  // a deque keeps handed-out entries in place
    };

    CIniFile() = default;
    CIniFile(const CIniFile&) = delete;
    CIniFile& operator=(const CIniFile&) = delete;

    // The section of exactly this name (case-sensitive, untrimmed), created at the end if missing.
    CIniSectionW* GetSection(const std::wstring& name);
    const std::list<CIniSectionW>& GetSections() const { return m_sections; }

    // The file's bytes: Windows-1251 ("?" for a character it lacks), CR LF after every line,
    // CR, LF and NUL inside names and values turned into blanks so that no text forges a line.
    std::string GetBytes() const;

    // Replaces the file at `path` as a whole; false, with the old file intact, when it cannot
    // be written or is read-only.
    bool Save(const std::wstring& path) const;

private:
    std::list<CIniSectionW> m_sections;
};
