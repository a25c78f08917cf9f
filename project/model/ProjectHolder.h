#pragma once
// One project file in memory: read under the project's lock file, changed by the
// operations below, and written back merged with what other users saved meanwhile.

#include <memory>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/base/system/Guid.h"
#include "project/model/ProjectEvents.h"
#include "project/model/ProjectItems.h"

namespace kest::project {

struct ProjectData;
struct ProjectFileRead;
class TreeItem;

class CProjectHolder {
public:
    using FolderPath = std::vector<CString>;
    using ItemVector = std::vector<std::shared_ptr<ProjectItem>>;
    struct FileLocation {
        CString name;
        CString path;
        bool inProjectFolder = false;
    };

    CProjectHolder();
    CProjectHolder(const CProjectHolder& other);
    CProjectHolder& operator=(const CProjectHolder& other);
    virtual ~CProjectHolder();
    virtual CString ClassName() const;

    bool Load(const CString& path);
    // Loads as Load does, but a file that still holds the bytes this holder last refreshed
    // from is not parsed again: what they were read as is put back, undoing changes made here
    // that were not saved, as a load would.
    bool Refresh(const CString& path);
    bool Save(const CString& path);
    // Refuses a path where a file already lies: a new project never replaces one.
    bool Create(const CString& path);
    void Clear();

    const CString& GetProjPath() const;
    const CString& GetProjDescr() const;
    const CString& GetAddData() const;
    const CString& GetErrMsg() const;
    StampAttributes& GetProjStamp();
    const StampAttributes& GetProjStampConst() const;
    void SetAddData(const CString& text);
    bool GetOnServer() const;
    void SetOnServer(bool onServer);
    bool GetLosted() const;
    void SetLosted(bool lost);
    const GUID& GetOwnershipGUID() const;
    void SetProjEvent(IProjectEvent* event);

    void GetProjName(CString& name) const;
    void GetTreeProjName(CString& text) const;
    // Renames the project file and its lock file together.
    bool SetProjName(const CString& name);
    bool SetProjDescr(const CString& text);
    bool IsFileInProjFolder(const CString& path) const;
    int CopyFile2ProjFolder(const CString& source, CString& destination) const;
    bool SendStampCmd();
    bool SendVedomCmd();

    static void GetProjectName(CString& name, const CString& path);
    static CString getFileName(const CString& path);
    static CString GetFolderFromPath(const CString& path);
    static bool IsAcadFile(const CString& path);
    static bool CompareNoCase(const CString& a, const CString& b);
    // Copies the file into the folder without replacing a file already there; non-zero on success.
    static int CopyFile2ProjFolder(const CString& folder, const CString& source,
                                   CString& destination);
    static void PathVec2Str(CString& text, const FolderPath& path);
    static void Str2PathVec(const CString& text, FolderPath& path);
    static bool IsFilesEqual(const std::shared_ptr<ProjectItem>& a,
                             const std::shared_ptr<ProjectItem>& b);

    bool GetFilters(const FolderPath& folder, std::vector<CString>& names) const;
    bool GetFiles(const FolderPath& folder, std::vector<CString>& names) const;
    bool GetFilter(const FolderPath& folder, ProjFilter& filter);
    bool AddFilter(const FolderPath& folder, const ProjFilter& filter);
    bool DelFilter(const FolderPath& folder, const CString& name);
    // filter.name: the current name, filter.path: the new name.
    bool SetFilter(const FolderPath& folder, const ProjFilter& filter);
    bool GetFile(const FolderPath& folder, ProjFile& file);
    // The folder's files in their stored order, each with its absolute path and whether
    // that lies in the project folder: what a tree of many files shows, without stamps.
    bool GetFileLocations(const FolderPath& folder, std::vector<FileLocation>& files) const;
    bool AddFile(const FolderPath& folder, const ProjFile& file);
    bool DelFile(const FolderPath& folder, const CString& name);
    bool RenameFile(const FolderPath& folder, ProjFile& file, const CString& newName);
    bool MoveFileW(const FolderPath& source, const FolderPath& target, const CString& name,
                   int position);
    bool SetFileStamp(const FolderPath& folder, const ProjFile& file);
    bool SetFileDescr(const FolderPath& folder, const ProjFile& file);
    // Every file once: files reached through several folders by one path are listed once.
    void GetFileVec(ItemVector& files);
    bool HaveDWG(const CString& path);
    void SortFiles(const CString& folderText);

private:
    void RelPath(CString& stored, const CString& absolute) const;
    void AbsPath(CString& absolute, const CString& stored) const;
    CString ProjectFolder() const;
    StampAttributes EffectiveStamp(const StampAttributes& own) const;
    void GetFilterFileVec(const FolderPath& folder, ItemVector& files);
    bool Fail(const CString& message, const CString& argument);
    // Takes the project's lock for the read.
    bool ReadUnderLock(const CString& path, bool (CProjectHolder::*read)(const CString& path));
    bool ReadLocked(const CString& path);
    bool RefreshLocked(const CString& path);

    std::unique_ptr<ProjectData> m_data;
    // What the last refresh that parsed the file read; shared by copies, never changed.
    std::shared_ptr<const ProjectFileRead> m_lastRead;
};

}  // namespace kest::project
