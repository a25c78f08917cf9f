#pragma once
// The developer test of the trace cuts' cross-section projects.

namespace wl {

// Says that it is not built yet, until the cross-section editor is.
void TestTraceCutTemplates();

}  // namespace wl
