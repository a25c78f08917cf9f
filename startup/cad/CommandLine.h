#pragma once
// The CAD program's command line and working folder for a chosen product.

#include <vector>

#include "startup/config/LoaderConfig.h"
#include "startup/registry/AcadProduct.h"

namespace startup {

// The groups, each beginning with one space: the language switch (releases from 2010 that
// ask for it), one "/ld" per module entry (its quoted path left open: an entry that ends the
// path carries the quote), the configured switches, the "/product" switch. Empty without a
// program path.
CString BuildCommandLine(const CAcadProduct& product, const CLoaderConfig& config,
                         const CString& kestDir, const std::vector<CString>& arxFiles,
                         const std::vector<CString>& switches);
// The program folder followed by `kestDir`; empty without a program path.
CString BuildWorkDir(const CString& kestDir);

}  // namespace startup
