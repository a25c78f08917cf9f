// The CREDO importer's C entry points: the export runs its handler and turns a failure into
// false and the last-error text.

#include "import/contract/TopoExports.h"
#include "import/credo/CredoSwitch.h"
#include "import/credo/ObjectExport.h"
#include "import/support/LastError.h"
#include "platform/rx/ApiVersion.h"

extern "C" __attribute__((visibility("default"))) bool AllowExportForCredoIII(bool allow) {
    credo::AllowCredoIII(allow);
    return allow;
}

extern "C" __attribute__((visibility("default"))) bool VazizoVeruObjects(TopoObjectList* objects) {
    return Support::RunExport([&] { credo::CExportAllTopoObjects(objects).Execute(); });
}

extern "C" __attribute__((visibility("default"))) const wchar_t* GetLastErrorMessage() {
    return Support::GetLastErrorBuffer();
}

extern "C" __attribute__((visibility("default"))) int acrxGetApiVersion() {
    return platform::rx::kApiVersion;
}
