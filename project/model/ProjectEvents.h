#pragma once
// The interfaces through which the model reaches its host. The host owns every
// implementation; the model never deletes one.

#include "platform/base/strings/CString.h"

class AcApDocument;
class AcDbDatabase;

namespace kest::project {

class CProjectHolder;

class IProjectEvent {
public:
    virtual bool OnCurrentProjectChanged(const CString& projectPath) = 0;
    virtual void OnSolutionChanged() = 0;
    virtual bool OnProjectChanged(const CString& projectPath) = 0;
    virtual bool OnProjectCreate(CProjectHolder& holder) = 0;
    virtual void OnProjectDocsClosed(const CString& projectPath) = 0;
    virtual void OnProjectDeleted(const CString& projectPath) = 0;
    virtual void OnFileAdded(const CString& projectPath, const CString& filePath) = 0;
    virtual void OnFileRenamed(const CString& projectPath, const CString& oldName,
                               const CString& newName) = 0;
    virtual void OnFileDeleted(const CString& projectPath, const CString& filePath) = 0;
    virtual void OnDocSave(const CString& path, AcApDocument* document) = 0;
    virtual bool CanSaveDoc(const CString& path, AcApDocument* document) = 0;
    virtual void OnDocSaved(const CString& path, AcApDocument* document, bool savedAs) = 0;
    virtual void OnDocSaveAs(const CString& path, AcApDocument* document) = 0;
    virtual void OnStamp() = 0;
    virtual void OnDrawingList() = 0;

protected:
    IProjectEvent() = default;
    IProjectEvent(const IProjectEvent&) = default;
    IProjectEvent& operator=(const IProjectEvent&) = default;
    ~IProjectEvent() = default;
};

class IFileRename {
public:
    // Renames the file on disk and an open drawing of it; the new path, empty on failure.
    virtual CString Rename(const CString& filePath, const CString& newName) = 0;

protected:
    IFileRename() = default;
    IFileRename(const IFileRename&) = default;
    IFileRename& operator=(const IFileRename&) = default;
    ~IFileRename() = default;
};

class IDocProjectContext {
public:
    virtual bool GetDocProject(AcApDocument* document, CString& projectPath) = 0;
    virtual bool GetDatabaseProject(AcDbDatabase* database, CString& projectPath) = 0;

protected:
    IDocProjectContext() = default;
    IDocProjectContext(const IDocProjectContext&) = default;
    IDocProjectContext& operator=(const IDocProjectContext&) = default;
    ~IDocProjectContext() = default;
};

// One renamer per process, not owned; null unregisters it.
void SetFileRenamer(IFileRename* renamer);
IFileRename* GetFileRenamer();

}  // namespace kest::project
