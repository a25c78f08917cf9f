#pragma once
// The notebook's commands for the host's own drawing-program commands to call.

namespace kest::project {

class CExplorerPalette;

class CProjCmds {
public:
    CProjCmds() = delete;

    static void CreateProject(CExplorerPalette& palette);
    static void OpenProject(CExplorerPalette& palette);
    // Excludes the selected project, filter or file; DeleteFileW is the same command.
    static void DeleteProject(CExplorerPalette& palette);
    static void DeleteFileW(CExplorerPalette& palette);
    static void CreateFileW(CExplorerPalette& palette);
    static void OpenFile(CExplorerPalette& palette);
    static void AddCurrFile(CExplorerPalette& palette);
    static void OpenInExplorer(CExplorerPalette& palette);
    // The title block of the selected file, without asking the host.
    static void CreateStamp(CExplorerPalette& palette);
    // The selected project's drawing list, without asking the host.
    static void CreateList(CExplorerPalette& palette);
};

}  // namespace kest::project
