#pragma once
// What the projects notebook tells the plug-in: the current project, the solution or a
// project file changed, and the title block or the drawing list is wanted.

#include "project/model/ProjectEvents.h"

namespace wl {

class CProjectEvent : public kest::project::IProjectEvent {
public:
    CProjectEvent() = default;
    CProjectEvent(const CProjectEvent&) = delete;
    CProjectEvent& operator=(const CProjectEvent&) = delete;
    // Held by value and never deleted through the interface: no destructor slot comes
    // between the interface's slots and the sink's own.
    ~CProjectEvent() = default;

    bool OnCurrentProjectChanged(const CString& projectPath) override;
    void OnSolutionChanged() override;
    bool OnProjectChanged(const CString& projectPath) override;
    bool OnProjectCreate(kest::project::CProjectHolder& holder) override;
    void OnProjectDocsClosed(const CString& projectPath) override;
    void OnProjectDeleted(const CString& projectPath) override;
    void OnFileAdded(const CString& projectPath, const CString& filePath) override;
    void OnFileRenamed(const CString& projectPath, const CString& oldName,
                       const CString& newName) override;
    void OnFileDeleted(const CString& projectPath, const CString& filePath) override;
    void OnDocSave(const CString& path, AcApDocument* document) override;
    bool CanSaveDoc(const CString& path, AcApDocument* document) override;
    void OnDocSaved(const CString& path, AcApDocument* document, bool savedAs) override;
    void OnDocSaveAs(const CString& path, AcApDocument* document) override;
    // Typed into the current drawing as commands, echoed.
    void OnStamp() override;
    void OnDrawingList() override;

    // A slot of the sink's own after the interface's; nothing calls it yet.
    virtual void OnReserved() {}
};

}  // namespace wl
