#include "converters/start/IniFile.h"

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/WholeFile.h"
#include "platform/base/strings/AnsiCodePage.h"

namespace {

// Conversion goes in blocks of whole lines: one call per block is fast, and a character the
// code page lacks only slows down the block that holds it.
constexpr std::size_t kBlockChars = 1 << 14;

void AppendClean(std::wstring& text, const std::wstring& piece) {
    const std::size_t start = text.size();
    text += piece;
    for (auto ch = text.begin() + static_cast<std::ptrdiff_t>(start); ch != text.end(); ++ch)
        if (*ch == L'\r' || *ch == L'\n' || *ch == L'\0') *ch = L' ';
}

class AnsiWriter {
public:
    void Header(const std::wstring& name) {
        m_block += L'[';
        AppendClean(m_block, name);
        m_block += L']';
        EndLine();
    }
    void Entry(const std::wstring& name, const std::wstring& value) {
        AppendClean(m_block, name);
        m_block += L'=';
        AppendClean(m_block, value);
        EndLine();
    }
    std::string Finish() {
        Flush();
        return std::move(m_bytes);
    }

private:
    void EndLine() {
        m_block += L"\r\n";
        if (m_block.size() >= kBlockChars) Flush();
    }
    void Flush() {
        m_bytes += platform::WideToAnsi(m_block);
        m_block.clear();
    }

    std::wstring m_block;
    std::string m_bytes;
};

}  // namespace

CIniFile::CIniKeyW::CIniKeyW(CIniSectionW& section, std::wstring name)
    : m_section(&section), m_name(std::move(name)) {}

CIniFile::CIniSectionW::CIniSectionW(CIniFile& file, std::wstring name)
    : m_file(&file), m_name(std::move(name)) {}

CIniFile::CIniKeyW* CIniFile::CIniSectionW::AddKey(const std::wstring& name) {
    return &m_keys.emplace_back(*this, name);
}

CIniFile::CIniSectionW* CIniFile::GetSection(const std::wstring& name) {
    for (CIniSectionW& section : m_sections)
        if (section.GetName() == name) return &section;
    return &m_sections.emplace_back(*this, name);
}

std::string CIniFile::GetBytes() const {
    AnsiWriter writer;
    for (const CIniSectionW& section : m_sections) {
        writer.Header(section.GetName());
        for (const CIniKeyW& key : section.GetKeys()) writer.Entry(key.GetName(), key.GetValue());
    }
    return writer.Finish();
}

bool CIniFile::Save(const std::wstring& path) const {
    std::wstring error;
    return platform::ReplaceFile(platform::DiskPath(path), GetBytes(), error);
}
