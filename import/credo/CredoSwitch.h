#pragma once
// Whether a block's own CREDO III code attribute may classify it: on when the importer
// loads, changed only by its export AllowExportForCredoIII, kept while it stays loaded.

namespace credo {

bool IsCredoIIIAllowed();
void AllowCredoIII(bool allow);

}  // namespace credo
