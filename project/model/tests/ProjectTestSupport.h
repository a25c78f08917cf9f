/*
 * Gives a test its own folder, the path of one project file in it, and short ways to create, load
 * or overwrite what lies there. Constructing ProjectFolder sets only the path; Created() writes
 * the file, and Loaded() throws if it cannot be read. Both return a separate holder on each call,
 * so the holders meet only through the file.
 */
#pragma once
// Temporary project folders and small builders for the project model's tests.

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WideText.h"
#include "project/model/ProjectHolder.h"

namespace projecttest {

using kest::testing::Narrow;
using kest::testing::ReadBytes;
using kest::testing::TempFolder;
using kest::testing::WriteBytes;
using kest::testing::XmllintComplaint;
inline CString Wide(const std::filesystem::path& path) {
    return CString(kest::testing::WidePath(path));
}
using kest::project::CProjectHolder;
using kest::project::ProjFile;
using kest::project::ProjFilter;

// A folder holding one project file, with drawings to attach.
class ProjectFolder {
public:
    ProjectFolder() : m_project(m_folder / "Сеть.prj") {}

    CString Project() const { return Wide(m_project); }
    std::filesystem::path ProjectFile() const { return m_project; }
    // The suffix follows the whole file name, extension included: Сеть.prj.sync.
    std::filesystem::path LockFile() const { return m_project.string() + ".sync"; }
    std::filesystem::path operator/(const std::string& name) const { return m_folder / name; }

    // A file on disk, its folders made.
    CString Drawing(const std::string& relative) const {
        const std::filesystem::path path = m_folder / relative;
        std::filesystem::create_directories(path.parent_path());
        // An existing drawing keeps its bytes, so a test may ask for the same path again.
        if (!std::filesystem::exists(path)) WriteBytes(path, "drawing");
        return Wide(path);
    }

    void MakeLockFile() const { WriteBytes(LockFile(), ""); }

    // A saved new project.
    CProjectHolder Created() const {
        CProjectHolder holder;
        // Throws because GoogleTest's fatal ASSERT macros work only in functions returning void.
        if (!holder.Create(Project())) throw std::runtime_error("create failed");
        return holder;
    }

    CProjectHolder Loaded() const {
        CProjectHolder holder;
        if (!holder.Load(Project())) throw std::runtime_error(Narrow(holder.GetErrMsg()));
        return holder;
    }

private:
    // m_folder must stay declared before m_project, whose initial value is built from it.
    TempFolder m_folder;
    std::filesystem::path m_project;
};

inline ProjFile FileItem(const CString& name, const CString& path,
                         const CString& description = CString()) {
    return ProjFile(name, path, description);
}

}  // namespace projecttest
