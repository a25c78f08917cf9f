#include "project/model/ProjectHolder.h"

#include <algorithm>
#include <chrono>

#include "common/files/FileHelpers.h"
#include "common/files/FileLocker.h"
#include "common/files/FilePaths.h"
#include "common/system/Guids.h"
#include "platform/base/files/CopyFile.h"
#include "platform/base/files/DiskPath.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/files/ReplacedFileLock.h"
#include "platform/base/files/WholeFile.h"
#include "platform/xml/CMarkup.h"
#include "project/model/ProjectData.h"
#include "project/model/ProjectDocument.h"
#include "project/model/ProjectMerge.h"
#include "project/model/ProjectMessages.h"

namespace kest::project {

namespace {

constexpr unsigned int kLockRetryMs = 200;
constexpr unsigned int kLockRetries = 10;
// A save waits this long for another process's save of the same file.
constexpr std::chrono::seconds kSaveWait{10};

// The project's lock file, held without sharing for one load or save. A project whose
// folder holds no lock file is not locked.
class ProjectLock {
public:
    explicit ProjectLock(const CString& projectPath)
        : m_locker(projectPath + L".sync", kLockRetryMs, kLockRetries, GENERIC_READ | GENERIC_WRITE,
                   0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr) {}
    bool Held() { return m_locker.IfLockWaitForUnlock(true); }

private:
    cmnCommonFuncs::CFileLocker m_locker;
};

CString LockedMessage(const CString& path) { return L"\nProject file locked: " + path; }

// Everything before the last separator: the folder a file lies in.
CString FolderOfFile(const CString& path) {
    return CString(platform::SplitPath(path.str()).FolderWithoutSeparator());
}

}  // namespace

CProjectHolder::CProjectHolder() : m_data(std::make_unique<ProjectData>()) {}

CProjectHolder::CProjectHolder(const CProjectHolder& other)
    : m_data(std::make_unique<ProjectData>(*other.m_data)), m_lastRead(other.m_lastRead) {}

CProjectHolder& CProjectHolder::operator=(const CProjectHolder& other) {
    if (this != &other) {
        *m_data = *other.m_data;
        m_lastRead = other.m_lastRead;
    }
    return *this;
}

CProjectHolder::~CProjectHolder() = default;

CString CProjectHolder::ClassName() const { return L"CProjectHolder"; }

bool CProjectHolder::Fail(const CString& message, const CString& argument) {
    m_data->errorText = FormatMessage(message, argument);
    return false;
}

bool CProjectHolder::Load(const CString& path) {
    return ReadUnderLock(path, &CProjectHolder::ReadLocked);
}

bool CProjectHolder::Refresh(const CString& path) {
    return ReadUnderLock(path, &CProjectHolder::RefreshLocked);
}

bool CProjectHolder::ReadUnderLock(const CString& path,
                                   bool (CProjectHolder::*read)(const CString& path)) {
    m_data->errorText.Empty();
    m_data->path = path;
    ProjectLock lock(path);
    if (!lock.Held()) {
        m_data->errorText = LockedMessage(path);
        return false;
    }
    return (this->*read)(path);
}

bool CProjectHolder::RefreshLocked(const CString& path) {
    const std::string diskPath = platform::DiskPath(path.str());
    std::string bytes;
    std::wstring error;
    if (!platform::ReadWholeFile(diskPath, bytes, error)) return Fail(MsgProjectReadFailed, path);
    if (m_lastRead != nullptr && m_lastRead->path == path && m_lastRead->bytes == bytes) {
        if (FileContent(*m_data) != FileContent(m_lastRead->data))
            FileContent(*m_data) = FileContent(m_lastRead->data);
        return true;
    }
    if (!ReadLocked(path)) return false;
    // Kept only when the parse surely read these bytes: a file replaced between the two reads
    // is parsed again next time.
    std::string after;
    if (platform::ReadWholeFile(diskPath, after, error) && after == bytes)
        m_lastRead = std::make_shared<const ProjectFileRead>(
            ProjectFileRead{path, std::move(bytes), *m_data});
    return true;
}

bool CProjectHolder::ReadLocked(const CString& path) {
    CMarkup xml;
    if (!xml.Load(path)) return Fail(MsgProjectReadFailed, path);
    // Read aside, so that a refused file leaves the holder as it was: a half-read tree
    // would be taken for removals by the next save.
    ProjectData read = *m_data;
    if (!ReadProjectDocument(xml, read, m_data->errorText)) return false;
    *m_data = std::move(read);
    return true;
}

bool CProjectHolder::Save(const CString& path) {
    ProjectLock lock(path);
    // The lock file binds only where one exists; the project file's own lock keeps two
    // saves from reading the same version and each writing over the other's edits.
    platform::ReplacedFileLock saving;
    if (!lock.Held() || !saving.Take(platform::DiskPath(path.GetString()), kSaveWait)) {
        m_data->errorText = LockedMessage(path);
        return false;
    }
    m_data->errorText.Empty();
    CMarkup xml;
    bool written = false;
    if (!m_data->snapshot.IsEmpty() && cmnCommonFuncs::IsFileExist(path)) {
        CMarkup baseXml(m_data->snapshot);
        CMarkup diskXml;
        ProjectData base;
        ProjectData disk;
        disk.path = path;
        CString ignored;
        // Without both versions no merge can be made, and writing memory over the disk
        // would erase what others saved: the save is refused and the disk left alone.
        if (!ReadProjectDocument(baseXml, base, ignored) || !diskXml.Load(path) ||
            !ReadProjectDocument(diskXml, disk, ignored))
            return Fail(MsgProjectSaveFailed, m_data->path);
        MergeProjects(*m_data, base, disk);
        written = WriteProjectDocument(disk, xml);
    } else {
        written = WriteProjectDocument(*m_data, xml);
    }
    // Memory takes the merged state only once it is on disk; until then the next save
    // merges the same changes again.
    if (!written || !xml.Save(path)) return Fail(MsgProjectSaveFailed, m_data->path);
    ProjectData saved = *m_data;
    CString unreadable;
    if (ReadProjectDocument(xml, saved, unreadable)) *m_data = std::move(saved);
    if (m_data->event != nullptr) m_data->event->OnProjectChanged(m_data->path);
    return true;
}

bool CProjectHolder::Create(const CString& path) {
    if (cmnCommonFuncs::IsFileExist(path)) return Fail(MsgProjectExists, path);
    Clear();
    m_data->path = path;
    m_data->ownershipGuid = cmnCommonFuncs::generateGUIDStruct();
    // A holder reused after a load must not merge the new project with the old one.
    m_data->snapshot.Empty();
    m_data->moves.clear();
    if (m_data->event != nullptr && !m_data->event->OnProjectCreate(*this)) return false;
    return Save(path);
}

namespace {
void ClearFiles(TreeItem& folder) {
    folder.files.clear();
    for (TreeItem& sub : folder.folders) ClearFiles(sub);
}
}  // namespace

void CProjectHolder::Clear() {
    m_data->path.Empty();
    m_data->description.Empty();
    m_data->stamp = StampAttributes();
    ClearFiles(m_data->root);
}

const CString& CProjectHolder::GetProjPath() const { return m_data->path; }
const CString& CProjectHolder::GetProjDescr() const { return m_data->description; }
const CString& CProjectHolder::GetAddData() const { return m_data->addData; }
const CString& CProjectHolder::GetErrMsg() const { return m_data->errorText; }
StampAttributes& CProjectHolder::GetProjStamp() { return m_data->stamp; }
const StampAttributes& CProjectHolder::GetProjStampConst() const { return m_data->stamp; }
void CProjectHolder::SetAddData(const CString& text) { m_data->addData = text; }
bool CProjectHolder::GetOnServer() const { return m_data->onServer; }
void CProjectHolder::SetOnServer(bool onServer) { m_data->onServer = onServer; }
bool CProjectHolder::GetLosted() const { return m_data->lost; }
void CProjectHolder::SetLosted(bool lost) { m_data->lost = lost; }
const GUID& CProjectHolder::GetOwnershipGUID() const { return m_data->ownershipGuid; }
void CProjectHolder::SetProjEvent(IProjectEvent* event) { m_data->event = event; }

void CProjectHolder::GetProjName(CString& name) const { GetProjectName(name, m_data->path); }

void CProjectHolder::GetTreeProjName(CString& text) const {
    CString name;
    GetProjName(name);
    text.Format(L"%s [%s]", name.GetString(), m_data->path.GetString());
}

bool CProjectHolder::SetProjName(const CString& name) {
    CString current;
    GetProjName(current);
    if (name == current) return true;
    const CString oldPath = m_data->path;
    if (!cmnCommonFuncs::isValidFileName(name)) return Fail(MsgProjectRenameFailed, oldPath);
    const CString newPath = CString(platform::SplitPath(oldPath.str()).folder) + name + L".prj";
    if (!::MoveFileW(oldPath, newPath)) return Fail(MsgProjectRenameFailed, oldPath);
    // The lock file goes with the project, else the renamed project would be unguarded.
    const CString oldLock = oldPath + L".sync";
    if (cmnCommonFuncs::IsFileExist(oldLock) && !::MoveFileW(oldLock, newPath + L".sync")) {
        ::MoveFileW(newPath, oldPath);
        return Fail(MsgProjectRenameFailed, oldPath);
    }
    m_data->path = newPath;
    return true;
}

bool CProjectHolder::SetProjDescr(const CString& text) {
    if (text == m_data->description) return false;
    m_data->description = text;
    return true;
}

CString CProjectHolder::ProjectFolder() const { return FolderOfFile(m_data->path); }

bool CProjectHolder::IsFileInProjFolder(const CString& path) const {
    // Compared in place: upper-casing both texts for every file of a tree was a large part of
    // rebuilding it.
    const std::wstring_view prefix =
        platform::SplitPath(m_data->path.str()).FolderWithoutSeparator();
    const std::wstring_view text = path.str();
    if (prefix.empty() || text.size() < prefix.size()) return false;
    // Paths are mostly written as the folder is, which needs no case folding.
    return text.starts_with(prefix) ||
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](wchar_t a, wchar_t b) { return KestToUpper(a) == KestToUpper(b); });
}

int CProjectHolder::CopyFile2ProjFolder(const CString& source, CString& destination) const {
    return CopyFile2ProjFolder(ProjectFolder(), source, destination);
}

bool CProjectHolder::SendStampCmd() {
    if (m_data->event == nullptr) return false;
    m_data->event->OnStamp();
    return true;
}

bool CProjectHolder::SendVedomCmd() {
    if (m_data->event == nullptr) return false;
    m_data->event->OnDrawingList();
    return true;
}

void CProjectHolder::GetProjectName(CString& name, const CString& path) {
    if (path.GetLength() < 5) return;
    const CString file = cmnCommonFuncs::getFileName(path);
    name = file.Left(std::max(0, file.GetLength() - 4));
}

CString CProjectHolder::getFileName(const CString& path) {
    return cmnCommonFuncs::getFileName(path);
}

CString CProjectHolder::GetFolderFromPath(const CString& path) { return FolderOfFile(path); }

bool CProjectHolder::IsAcadFile(const CString& path) {
    CString tail = path.Right(3);
    tail.MakeUpper();
    return tail == L"DWG" || tail == L"DXF" || tail == L"DWS" || tail == L"DWT";
}

bool CProjectHolder::CompareNoCase(const CString& a, const CString& b) {
    return a.CompareNoCase(b) < 0;
}

int CProjectHolder::CopyFile2ProjFolder(const CString& folder, const CString& source,
                                        CString& destination) {
    const wchar_t separator = folder.Find(L'/') >= 0 && folder.Find(L'\\') < 0 ? L'/' : L'\\';
    destination = folder + separator + getFileName(source);
    return ::CopyFileW(source, destination, TRUE);
}

// A stored path inside the project folder keeps backslashes, so the file reads the same
// wherever the project folder lies.
void CProjectHolder::RelPath(CString& stored, const CString& absolute) const {
    if (!IsFileInProjFolder(absolute)) {
        stored = absolute;
        return;
    }
    stored = absolute.Mid(ProjectFolder().GetLength());
    stored.Replace(L'/', L'\\');
}

void CProjectHolder::AbsPath(CString& absolute, const CString& stored) const {
    const std::wstring_view text = stored.str();
    const bool isAbsolute = text.starts_with(L"\\\\") ||
                            (text.size() >= 3 && text.substr(1, 2) == L":\\") ||
                            text.starts_with(L'/');
    if (isAbsolute) {
        absolute = stored;
        return;
    }
    const platform::PathSplit split = platform::SplitPath(m_data->path.str());
    std::wstring joined(split.FolderWithoutSeparator());
    const std::size_t folderLength = joined.size();
    joined += text;
    if (!split.folder.empty() && split.folder.back() == L'/')
        std::replace(joined.begin() + static_cast<std::ptrdiff_t>(folderLength), joined.end(),
                     L'\\', L'/');
    absolute = CString(std::move(joined));
}

StampAttributes CProjectHolder::EffectiveStamp(const StampAttributes& own) const {
    StampAttributes effective = m_data->stamp;
    for (int i = 0; i < StampAttributes::kFieldCount; ++i)
        if (!own[i].IsEmpty()) effective[i] = own[i];
    return effective;
}

}  // namespace kest::project
