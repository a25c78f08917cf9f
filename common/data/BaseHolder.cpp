#include "common/data/BaseHolder.h"

#include <cxxabi.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

#include "common/files/FileHelpers.h"
#include "common/files/FilePaths.h"
#include "platform/base/files/DiskPath.h"
#include "platform/base/files/File.h"
#include "platform/base/system/LastError.h"

namespace kest {

namespace {

constexpr const wchar_t* kHeader = L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";

class Stopwatch {
public:
    unsigned int Milliseconds() const {
        const auto elapsed = std::chrono::steady_clock::now() - m_start;
        return static_cast<unsigned int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// Reads [blanks] [sign] digits from the start of the text, as the C library
// does: reading stops at the first other character, no digits give 0, and
// the value saturates at the 32-bit limits.
long long LeadingInteger(const CString& text) {
    const std::wstring& s = text.str();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == L' ' || (s[i] >= L'\t' && s[i] <= L'\r'))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) negative = s[i++] == L'-';
    long long value = 0;
    for (; i < s.size() && s[i] >= L'0' && s[i] <= L'9'; ++i)
        value = std::min(value * 10 + (s[i] - L'0'), static_cast<long long>(INT_MAX) + 1);
    value = negative ? -value : std::min(value, static_cast<long long>(INT_MAX));
    return value;
}

// Why a new file cannot be made in the folder, or ERROR_SUCCESS.
DWORD FolderRefusal(const CString& folder) {
    const std::string disk = platform::DiskPath(folder.IsEmpty() ? L"." : folder.str());
    if (::access(disk.c_str(), W_OK | X_OK) == 0) return ERROR_SUCCESS;
    return errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                               : platform::Win32ErrorFromErrno(errno);
}

}  // namespace

CBaseHolder::CBaseHolder(unsigned int majorVersion, unsigned int minorVersion)
    : m_majorVersion(majorVersion), m_minorVersion(minorVersion) {}

CBaseHolder::~CBaseHolder() = default;

void CBaseHolder::Load() {
    m_loaded = false;
    if (m_path.IsEmpty()) {
        RegisterMessage(L"Config-file path is not specified");
        return;
    }
    if (!cmnCommonFuncs::IsFileExist(m_path)) {
        RegisterMessage(L"File not found on the disk " + m_path);
        return;
    }
    const Stopwatch clock;
    CMarkup document;
    if (!document.Load(m_path)) {
        RegisterMessage(L"Incorrect XML file " + m_path);
        RegisterMessage(document.GetError());
        return;
    }
    unsigned int minorVersion = 0;
    if (!LoadRoot(document, minorVersion)) {
        RegisterMessage(L"Unable to found root tag " + m_path);
        return;
    }
    std::optional<CMarkup> kept = KeepData();
    document.IntoElem();
    if (!LoadData(document, minorVersion)) {
        if (kept) PutBack(*kept);
        RegisterMessage(L"Unsuccessful data loading! " + m_path);
        return;
    }
    document.OutOfElem();
    m_loadingTime = clock.Milliseconds();
    m_loaded = true;
    m_saved = true;
    RegisterTime(L"Loading time", m_loadingTime);
}

void CBaseHolder::Save() {
    if (IsReadOnly()) {
        RegisterMessage(L"Read-only data, the file is not written " + m_path);
        return;
    }
    m_saved = false;
    if (m_path.IsEmpty()) {
        RegisterMessage(L"Config-file path is not specified");
        return;
    }
    const Stopwatch clock;
    CMarkup document(kHeader);
    if (!SaveRoot(document)) {
        RegisterMessage(L"Unable to save root tag " + m_path);
        return;
    }
    document.IntoElem();
    if (!SaveData(document)) {
        RegisterMessage(L"Unsuccessful data saving! ");
        return;
    }
    document.OutOfElem();
    if (!CheckFileIsWritable()) return;
    if (!document.Save(m_path)) {
        RegisterMessage(L"Unable save file on disk! ");
        RegisterMessage(document.GetError());
        return;
    }
    m_savingTime = clock.Milliseconds();
    m_saved = true;
    RegisterTime(L"Saving time", m_savingTime);
}

bool CBaseHolder::IsLoaded() const { return m_loaded; }

bool CBaseHolder::IsSaved() const { return m_saved; }

bool CBaseHolder::IsModified() const { return !m_saved; }

void CBaseHolder::SetPath(const CString& path) { m_path = path; }

const CString& CBaseHolder::GetPath() const { return m_path; }

unsigned int CBaseHolder::LoadingTime() const { return m_loadingTime; }

unsigned int CBaseHolder::SavingTime() const { return m_savingTime; }

unsigned int CBaseHolder::GetMajorVersion() const { return m_majorVersion; }

unsigned int CBaseHolder::GetMinorVersion() const { return m_minorVersion; }

CString CBaseHolder::GetVersion() const {
    CString version;
    version.Format(L"%u.%u", m_majorVersion, m_minorVersion);
    return version;
}

const CString& CBaseHolder::GetComment() const {
    static const CString none;
    return none;
}

bool CBaseHolder::IsReadOnly() const { return false; }

bool CBaseHolder::LoadRoot(CMarkup& document, unsigned int& minorVersion) {
    if (!document.FindElem(GetRootTag())) {
        RegisterMessage(L"No root element <" + GetRootTag() + L">");
        return false;
    }
    const CString version = document.GetAttrib(L"version");
    if (version.IsEmpty()) return true;
    if (version == GetVersion()) {
        minorVersion = m_minorVersion;
        return true;
    }
    const int point = version.Find(L'.');
    const long long fileMinor = point < 0 ? -1 : LeadingInteger(version.Mid(point + 1));
    if (point < 0 || LeadingInteger(version.Left(point)) != m_majorVersion || fileMinor < 0) {
        RegisterMessage(L"The file's version " + version + L" is not one of " + GetVersion());
        return false;
    }
    minorVersion = static_cast<unsigned int>(fileMinor);
    return true;
}

bool CBaseHolder::SaveRoot(CMarkup& document) {
    if (!document.AddElem(GetRootTag())) return false;
    if (!document.SetAttrib(L"version", GetVersion())) return false;
    if (GetComment().IsEmpty()) return true;
    // XML forbids "--" within a comment and "-" at its end.
    if (GetComment().Find(L"--") >= 0 || GetComment().Right(1) == L"-") return false;
    CString comment;
    comment.Format(L"<!-- %s -->", GetComment().GetString());
    return document.SetElemContent(comment);
}

std::optional<CMarkup> CBaseHolder::KeepData() {
    CMarkup kept;
    kept.AddElem(L"kept");
    kept.IntoElem();
    const bool previous = std::exchange(m_inMemoryCopy, true);
    const bool saved = SaveData(kept);
    m_inMemoryCopy = previous;
    if (!saved) return std::nullopt;
    return kept;
}

void CBaseHolder::PutBack(CMarkup& kept) {
    kept.ResetPos();
    kept.FindElem();
    kept.IntoElem();
    // The data read back is the holder's own: what it says about it is no news.
    IDataHolderLog* const log = std::exchange(m_log, nullptr);
    const bool previous = std::exchange(m_inMemoryCopy, true);
    LoadData(kept, m_minorVersion);
    m_inMemoryCopy = previous;
    m_log = log;
}

bool CBaseHolder::CheckFileIsWritable() const {
    CFileException failure;
    if (cmnCommonFuncs::IsFileExist(m_path)) {
        CFile file;
        if (file.Open(m_path, CFile::modeWrite | CFile::shareExclusive, &failure)) return true;
    } else {
        const DWORD refusal = FolderRefusal(cmnCommonFuncs::getPathByFile(m_path));
        if (refusal == ERROR_SUCCESS) return true;
        const auto code = static_cast<LONG>(refusal);
        failure = CFileException(CFileException::OsErrorToException(code), code, m_path);
    }
    wchar_t text[256] = {};
    failure.GetErrorMessage(text, 256);
    RegisterMessage(CString(L"File access denied!!! ") + L": " + text);
    return false;
}

void CBaseHolder::RegisterMessage(const CString& text, bool) const {
    if (m_log == nullptr) return;
    CString line;
    line.Format(L"CONFIG: [%s] %s", TypeName().GetString(), text.GetString());
    m_log->AddMessage(line);
}

void CBaseHolder::RegisterTime(const CString& text, unsigned int milliseconds) const {
    if (m_log == nullptr) return;
    CString line;
    line.Format(L"CONFIG: [%s] %s %u ms", TypeName().GetString(), text.GetString(), milliseconds);
    m_log->AddMessage(line);
}

void CBaseHolder::RegisterLog(IDataHolderLog* log) { m_log = log; }

CString CBaseHolder::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return CString(status == 0 && plain ? plain.get() : mangled);
}

}  // namespace kest
