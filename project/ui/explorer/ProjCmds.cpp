#include "project/ui/explorer/ProjCmds.h"

#include "project/ui/explorer/ExplorerPalette.h"

namespace kest::project {

void CProjCmds::CreateProject(CExplorerPalette& palette) { palette.OnProjCreate(); }
void CProjCmds::OpenProject(CExplorerPalette& palette) { palette.OnProjAdd(); }
void CProjCmds::DeleteProject(CExplorerPalette& palette) { palette.OnDeleteBtn(); }
void CProjCmds::DeleteFileW(CExplorerPalette& palette) { DeleteProject(palette); }
void CProjCmds::CreateFileW(CExplorerPalette& palette) { palette.OnProjFileNew(); }
void CProjCmds::OpenFile(CExplorerPalette& palette) { palette.OnProjAddFile(); }
void CProjCmds::AddCurrFile(CExplorerPalette& palette) { palette.OnProjAddCurFile(); }
void CProjCmds::OpenInExplorer(CExplorerPalette& palette) { palette.OnExplorerBtn(); }
void CProjCmds::CreateStamp(CExplorerPalette& palette) { palette.CreateStamp(); }
void CProjCmds::CreateList(CExplorerPalette& palette) { palette.CreateVedom(); }

}  // namespace kest::project
