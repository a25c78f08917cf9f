#pragma once
// The topographic objects of the current drawing, gathered by the importer libraries that lie
// beside the plug-in: Topoplan's (after its object enabler loads) and CREDO's. Each library is
// loaded for its one call and released after it.

#include "import/contract/TopoObject.h"
#include "platform/base/strings/CString.h"

namespace wl::plan {

class TopoImportResult {
public:
    const TopoObjectList& GetObjects() const { return objects; }
    const CString& GetError() const { return error; }

    TopoObjectList objects;
    // The text of the last failure.
    CString error;
};

// Runs the library's export into the result. An importer that fails without delivering an
// object counts as one that found nothing; one that fails after delivering some adds none.
bool RunTopoExporter(const CString& library, TopoImportResult& result);
// Both importers from the plug-in's folder, Topoplan's objects first; false with the error.
bool ImportTopoObjects(TopoImportResult& result);

}  // namespace wl::plan
