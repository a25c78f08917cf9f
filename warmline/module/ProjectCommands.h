#pragma once
// The project commands: the palettes shown, and the notebook's title block and drawing list.

namespace wl {

void ShowProjectPalettes();
// Nothing while the notebook does not exist.
void CreateProjectStamp();
void CreateDrawingList();

}  // namespace wl
