#pragma once
// The developer test of the cross-section projects: the editor over the data folder's
// templates, the project it ends on drawn at the origin, the projects file written back.

namespace wl {

void TestTraceCutTemplates();

}  // namespace wl
