/*
 * Keeps the list of projects as an XML document in memory and edits it through the document's
 * single cursor. Load reads and checks the file, or CreateNew starts an empty one; the queries and
 * changes then work on that document. Nearly every operation starts by moving the cursor back to
 * the root, since the previous one may have left it anywhere. Adding, deleting and renaming write
 * the file and then call the listener, while a tree state waits in memory for the next save.
 */
#include "project/model/SolutionHolder.h"

#include <algorithm>

#include "project/model/ProjectMessages.h"

namespace kest::project {

namespace {

// After success the next FindElem starts at the first child of the root. False means the document
// has no "solution" root, as before the first Load.
bool EnterRoot(CMarkup& xml) {
    xml.ResetPos();
    return xml.FindElem(L"solution") && xml.IntoElem();
}

}  // namespace

CSolutionHolder::CSolutionHolder(const CString& path) : m_data(std::make_unique<SolutionData>()) {
    m_data->path = path;
}

CSolutionHolder::CSolutionHolder(const CSolutionHolder& other)
    : m_data(std::make_unique<SolutionData>()) {
    m_data->path = other.m_data->path;
    m_data->event = other.m_data->event;
}

CSolutionHolder& CSolutionHolder::operator=(const CSolutionHolder& other) {
    m_data->path = other.m_data->path;
    m_data->event = other.m_data->event;
    return *this;
}

CSolutionHolder::~CSolutionHolder() = default;

// Changes only where the next Load or Save goes; the document in memory is not reread.
void CSolutionHolder::SetPath(const CString& path) { m_data->path = path; }
const CString& CSolutionHolder::GetPath() const { return m_data->path; }
const CString& CSolutionHolder::GetErrMsg() const { return m_data->errorText; }
// The pointer is not owned and copies of the holder share it, so the listener has to outlive them
// or be reset with null.
void CSolutionHolder::SetProjEvent(IProjectEvent* event) { m_data->event = event; }

const CString& CSolutionHolder::ClassName() const {
    static const CString name(L"CSolutionHolder");
    return name;
}

// Always returns false, so a caller can record the error and leave in one statement.
bool CSolutionHolder::Fail(const CString& message, const CString& argument) {
    m_data->errorText = FormatMessage(message, argument);
    return false;
}

// Names match without regard to case and the first match wins. Callers rely on the cursor position
// to read or edit the element found.
bool CSolutionHolder::FindProject(CMarkup& xml, const CString& name) {
    if (!EnterRoot(xml)) return false;
    while (xml.FindElem(L"project"))
        if (xml.GetAttrib(L"name").CompareNoCase(name) == 0) return true;
    return false;
}

// Every project needs a non-empty name and a "path" element, though the path may be empty. A
// solution without projects is valid.
bool CSolutionHolder::IsValid() {
    CMarkup& xml = m_data->document;
    if (!EnterRoot(xml)) return false;
    while (xml.FindElem(L"project")) {
        if (xml.GetAttrib(L"name").IsEmpty()) return false;
        xml.IntoElem();
        const bool hasPath = xml.FindElem(L"path");
        // Back to the project level before any return or next step; otherwise the loop would
        // search among the project's children.
        xml.OutOfElem();
        if (!hasPath) return false;
    }
    return true;
}

bool CSolutionHolder::Load() {
    m_data->errorText.Empty();
    if (!m_data->document.Load(m_data->path)) return Fail(MsgSolutionReadFailed, CString());
    if (!IsValid()) return Fail(MsgSolutionCorrupted, CString());
    return true;
}

bool CSolutionHolder::Save() {
    m_data->errorText.Empty();
    if (!m_data->document.Save(m_data->path)) return Fail(MsgSolutionCreateFailed, CString());
    return true;
}

// The listener is called only after the file is written. If the save fails, the edit stays in the
// document in memory.
bool CSolutionHolder::SaveAndNotify() {
    if (!Save()) return false;
    if (m_data->event != nullptr) m_data->event->OnSolutionChanged();
    return true;
}

bool CSolutionHolder::CreateNew() {
    m_data->errorText.Empty();
    m_data->document.SetDoc(L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
    m_data->document.AddElem(L"solution");
    return SaveAndNotify();
}

// Appends to the caller's list. A project without a "path" element ends the call with false, and
// the projects read before it stay in the list.
bool CSolutionHolder::GetProjects(std::vector<std::shared_ptr<ProjectItem>>& projects, bool sort) {
    CMarkup& xml = m_data->document;
    if (!EnterRoot(xml)) return false;
    // An index, since push_back may invalidate iterators. With 2 items already in the list and 3
    // read, only positions 2 to 4 are sorted.
    const auto first = static_cast<std::ptrdiff_t>(projects.size());
    while (xml.FindElem(L"project")) {
        auto project = std::make_shared<ProjectInfo>(xml.GetAttrib(L"name"), CString(), CString());
        xml.IntoElem();
        const bool hasPath = xml.FindElem(L"path");
        if (hasPath) project->path = xml.GetData();
        xml.OutOfElem();
        if (!hasPath) return false;
        projects.push_back(std::move(project));
    }
    if (sort)
        std::sort(projects.begin() + first, projects.end(),
                  [](const auto& a, const auto& b) { return a->name.CompareNoCase(b->name) < 0; });
    return true;
}

// False for an unknown project and also for an empty path; the output is cleared in both cases.
bool CSolutionHolder::GetProjectPath(CString& path, const CString& name) {
    path.Empty();
    CMarkup& xml = m_data->document;
    if (!FindProject(xml, name)) return false;
    xml.IntoElem();
    if (xml.FindElem(L"path")) path = xml.GetData();
    xml.OutOfElem();
    return !path.IsEmpty();
}

bool CSolutionHolder::AddProject(const CString& path, const CString& name) {
    m_data->errorText.Empty();
    CString existing;
    if (GetProjectPath(existing, name)) return Fail(MsgProjectExists, name);
    std::vector<std::shared_ptr<ProjectItem>> projects;
    GetProjects(projects, false);
    // The same project file may not be listed twice, even under another name.
    if (std::ranges::any_of(projects,
                            [&](const auto& p) { return p->path.CompareNoCase(path) == 0; }))
        return Fail(MsgProjectExists, path);
    CMarkup& xml = m_data->document;
    if (!EnterRoot(xml)) return Fail(MsgSolutionCorrupted, CString());
    while (xml.FindElem(L"project")) {
    }
    xml.AddElem(L"project");
    xml.SetAttrib(L"name", name);
    xml.IntoElem();
    xml.AddElem(L"path", path);
    xml.OutOfElem();
    return SaveAndNotify();
}

bool CSolutionHolder::DelProject(const CString& name) {
    m_data->errorText.Empty();
    CMarkup& xml = m_data->document;
    if (!EnterRoot(xml)) return Fail(MsgSolutionCorrupted, CString());
    // Checked before the rebuild, so an unknown name leaves the document as it was.
    if (!FindProject(xml, name)) return Fail(MsgProjectNotFoundForDelete, name);
    // The document offers no removal: it is rebuilt from the other elements, as written.
    CString text = L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<solution>\r\n";
    bool removed = false;
    // The search above left the cursor on the found project; the copy has to start from the first
    // child again.
    EnterRoot(xml);
    while (xml.FindElem()) {
        // Only the first match is dropped, the one FindProject finds. Other elements, including a
        // later project of the same name, are copied with their content.
        if (!removed && xml.GetTagName() == L"project" &&
            xml.GetAttrib(L"name").CompareNoCase(name) == 0) {
            removed = true;
            continue;
        }
        text += xml.GetSubDoc() + L"\r\n";
    }
    xml.SetDoc(text + L"</solution>\r\n");
    return SaveAndNotify();
}

bool CSolutionHolder::ChangeProjectName(const CString& oldName, const CString& newName,
                                        const CString& newPath) {
    m_data->errorText.Empty();
    CMarkup& xml = m_data->document;
    if (FindProject(xml, newName)) return Fail(MsgProjectExists, newName);
    // FindProject returns false for a missing root too, so this check keeps a broken document from
    // being reported as an unknown project.
    if (!EnterRoot(xml)) return Fail(MsgSolutionCorrupted, CString());
    if (!FindProject(xml, oldName)) return Fail(MsgProjectNotFoundForRename, oldName);
    xml.SetAttrib(L"name", newName);
    xml.IntoElem();
    if (xml.FindElem(L"path")) xml.SetData(newPath);
    xml.OutOfElem();
    return SaveAndNotify();
}

// Changes the document only in memory and records no error; an unknown project is ignored.
void CSolutionHolder::SetProjectState(const CString& name, const CString& state) {
    CMarkup& xml = m_data->document;
    if (!FindProject(xml, name)) return;
    xml.IntoElem();
    if (!xml.FindElem(L"state")) {
        while (xml.FindElem()) {
        }
        xml.AddElem(L"state");
    }
    // The state is markup, so it is stored as child elements and read back with GetElemContent,
    // not as escaped text.
    xml.SetElemContent(state);
    xml.OutOfElem();
}

void CSolutionHolder::GetProjectState(const CString& name, CString& state) {
    // Works on a copy, so the cursor of the shared document does not move. The output is left
    // untouched when there is no project or no state.
    CMarkup xml = m_data->document;
    if (!FindProject(xml, name)) return;
    xml.IntoElem();
    if (xml.FindElem(L"state")) state = xml.GetElemContent();
}

TreeExpansion CSolutionHolder::ReadTreeExpansion() {
    TreeExpansion expansion;
    // Read through the document's own cursor: a copy of the whole solution is not needed.
    CMarkup& xml = m_data->document;
    if (!EnterRoot(xml)) return expansion;
    while (xml.FindElem(L"project")) {
        const CString name = xml.GetAttrib(L"name");
        xml.IntoElem();
        const bool hasState = xml.FindElem(L"state");
        const CString state = hasState ? xml.GetElemContent() : CString();
        xml.OutOfElem();
        // A project without a state is passed on too: it takes its name, so a later project of the
        // same name cannot supply a state instead.
        expansion.AddProject(name, hasState ? &state : nullptr);
    }
    return expansion;
}

}  // namespace kest::project
