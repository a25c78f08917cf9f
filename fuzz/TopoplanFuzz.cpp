// Any bytes, as UTF-8, as the texts the Topoplan object enabler renders of an object: its
// metric and its semantics, each read under the catch point of the importer's exports.

#include <string>

#include "fuzz/SystemParser.h"
#include "import/support/DataTexts.h"
#include "import/support/LastError.h"
#include "import/support/Messages.h"
#include "import/topoplan/ObjectTexts.h"
#include "platform/base/modules/ModuleResources.h"

// The program carries the importer's texts and classifier as the importer does.
HINSTANCE Support::MessageModule() { return platform::ProgramModule(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kest::fuzz::RegisterSystemParser();
    const CString text(Support::DecodeUtf8({reinterpret_cast<const char*>(data), size}).c_str());
    Support::RunExport([&] {
        TopoPoints points;
        topoplan::ReadMetricPoints(text, points);
    });
    Support::RunExport([&] {
        CString code;
        TopoAttributes attributes;
        topoplan::ReadSemantics(text, code, attributes);
    });
    return 0;
}
