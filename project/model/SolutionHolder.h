#pragma once
// The solution file: the projects a user works with, each with the path of its project
// file and the saved state of its tree. Every query reads the document; every change but
// a state is saved at once.

#include <memory>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/xml/CMarkup.h"
#include "project/model/ProjectEvents.h"
#include "project/model/ProjectItems.h"
#include "project/model/TreeExpansion.h"

namespace kest::project {

struct SolutionData {
    IProjectEvent* event = nullptr;
    CString path;
    CString errorText;
    CMarkup document;
};

class CSolutionHolder {
public:
    explicit CSolutionHolder(const CString& path);
    // A copy takes the path and the callback; its document stays empty until loaded.
    CSolutionHolder(const CSolutionHolder& other);
    CSolutionHolder& operator=(const CSolutionHolder& other);
    ~CSolutionHolder();

    void SetPath(const CString& path);
    const CString& GetPath() const;
    const CString& GetErrMsg() const;
    void SetProjEvent(IProjectEvent* event);
    const CString& ClassName() const;

    bool Load();
    bool Save();
    bool CreateNew();
    bool GetProjects(std::vector<std::shared_ptr<ProjectItem>>& projects, bool sort);
    bool GetProjectPath(CString& path, const CString& name);
    bool AddProject(const CString& path, const CString& name);
    bool DelProject(const CString& name);
    bool ChangeProjectName(const CString& oldName, const CString& newName, const CString& newPath);
    void SetProjectState(const CString& name, const CString& state);
    void GetProjectState(const CString& name, CString& state);
    // The saved states of all projects, for asking which items were expanded.
    TreeExpansion ReadTreeExpansion();

private:
    // Leaves the cursor on the project element (inside the root); false when there is none.
    static bool FindProject(CMarkup& xml, const CString& name);
    bool IsValid();
    bool Fail(const CString& message, const CString& argument);
    bool SaveAndNotify();

    std::unique_ptr<SolutionData> m_data;
};

}  // namespace kest::project
