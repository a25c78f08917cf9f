/*
 * Starts the drawing list for the selected project. The project is first asked to send the command
 * to the host, and only if that returns false does CreateVedom build the list here.
 */
#include "platform/ed/CommandLine.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/drawinglist/PrjDwgListVedomCreator.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"

namespace kest::project {

namespace {

// The drawing-list button's place in the bar, the view toggle left out.
constexpr std::size_t kDrawingListButton = 5;

}  // namespace

// Takes both ways of running a command as member pointers, so the fallback rule is kept in one
// place. The tree is refilled only if the given button has the focus, which means the command came
// from the button itself.
void CExplorerPalette::RunHostCommand(std::size_t button, bool (CProjectHolder::*sendToHost)(),
                                      void (CExplorerPalette::*ownCommand)()) {
    ExplorerPaletteData& data = *m_data;
    if (data.selectedProject == nullptr) return;
    if (GetFocus() == &data.buttons[button]) FillTree();
    if (!(data.selectedProject->*sendToHost)()) (this->*ownCommand)();
}

void CExplorerPalette::OnProjVedom() {
    RunHostCommand(kDrawingListButton, &CProjectHolder::SendVedomCmd,
                   &CExplorerPalette::CreateVedom);
}

void CExplorerPalette::CreateVedom() {
    ExplorerPaletteData& data = *m_data;
    if (data.selectedProject == nullptr) {
        acutPrintf(ui::MsgNoCurrentProject);
        return;
    }
    CProjectHolder::ItemVector files;
    data.selectedProject->GetFileVec(files);
    const ProjectSettings& settings = data.settings;
    CPrjDwgListVedomCreator creator(settings.drawingListTemplatePath, settings.stampBlockName,
                                    settings.stampSmallBlockName, settings.drawingListEntOpt);
    // The palette takes no input while the list is built, so no other command can be started from
    // it in the meantime.
    EnableWindow(FALSE);
    creator.Create(files);
    EnableWindow(TRUE);
}

}  // namespace kest::project
