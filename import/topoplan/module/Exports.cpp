// The importer's C entry points: each runs its handler and turns a failure into false and
// the last-error text.

#include "import/contract/TopoExports.h"
#include "import/support/LastError.h"
#include "import/topoplan/ListExports.h"
#include "import/topoplan/TextDump.h"
#include "platform/rx/ApiVersion.h"

// The handler is built inside the lambda, so RunExport covers a throwing constructor as well as
// Execute. A null list comes back as false.
extern "C" __attribute__((visibility("default"))) bool VazizoVeruObjects(TopoObjectList* objects) {
    return Support::RunExport([&] { topoplan::CExportAllTopoObjects(objects).Execute(); });
}

extern "C" __attribute__((visibility("default"))) bool ExportIntersectedTopoObjects(
    const AcDbEntity* entity, IntersectedTopoObjectList* objects) {
    return Support::RunExport(
        [&] { topoplan::CExportIntersectedTopoObjects(entity, objects).Execute(); });
}

extern "C" __attribute__((visibility("default"))) bool VazizoVeruObjectsToText(
    const wchar_t* path) {
    return Support::RunExport([&] { topoplan::CExportAllTopoObjectsToText(path).Execute(); });
}

// A later successful export does not clear the text, so it describes the latest call only when
// that call returned false.
extern "C" __attribute__((visibility("default"))) const wchar_t* GetLastErrorMessage() {
    return Support::GetLastErrorBuffer();
}

// The C linkage keeps the name unmangled, so that GetProcAddress finds it.
extern "C" __attribute__((visibility("default"))) int acrxGetApiVersion() {
    return platform::rx::kApiVersion;
}
