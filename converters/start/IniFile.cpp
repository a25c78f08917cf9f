/*
 * Keeps sections and keys in the order they were created and turns them into the file's bytes.
 * GetBytes and Save both go through WriteFile, which passes every section and key to one
 * CIniWriter, so the two differ only in where the pieces end up.
 */
#include "converters/start/IniFile.h"

#include "converters/start/IniWriter.h"
#include "platform/base/files/DiskPath.h"
#include "platform/base/files/WholeFile.h"

namespace {

bool WriteFile(const CIniFile& file, const CIniWriter::Write& write) {
    CIniWriter writer(write);
    for (const CIniFile::CIniSectionW& section : file.GetSections()) {
        writer.Header(section.GetName());
        for (const CIniFile::CIniKeyW& key : section.GetKeys())
            writer.Add(key.GetName(), key.GetValue());
    }
    // The tail of the file is still in the writer's buffer until this call, whose result also
    // covers the pieces written earlier.
    return writer.Finish();
}

}  // namespace

CIniFile::CIniKeyW::CIniKeyW(CIniSectionW& section, std::wstring name)
    : m_section(&section), m_name(std::move(name)) {}

CIniFile::CIniSectionW::CIniSectionW(CIniFile& file, std::wstring name)
    : m_file(&file), m_name(std::move(name)) {}

CIniFile::CIniKeyW* CIniFile::CIniSectionW::AddKey(const std::wstring& name) {
    return &m_keys.emplace_back(*this, name);
}

CIniFile::CIniSectionW* CIniFile::GetSection(const std::wstring& name) {
    // A linear search by exact name, which also keeps section names unique, as the writer expects
    // each header once. The list leaves returned pointers valid when sections are added later.
    for (CIniSectionW& section : m_sections)
        if (section.GetName() == name) return &section;
    return &m_sections.emplace_back(*this, name);
}

std::string CIniFile::GetBytes() const {
    std::string bytes;
    WriteFile(*this, [&bytes](std::string_view piece) {
        bytes += piece;
        return true;
    });
    return bytes;
}

bool CIniFile::Save(const std::wstring& path) const {
    std::wstring error;
    return platform::ReplaceFile(
        platform::DiskPath(path),
        [this](const CIniWriter::Write& write) { return WriteFile(*this, write); }, error);
}
