// Any bytes as the CREDO classifier file beside the importer: taken, as the importer takes
// it, only when it is UTF-8, and read under the catch point of the importer's exports; a
// table that reads finds each of its codes as it holds it.

#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/SystemParser.h"
#include "import/credo/CredoClassifier.h"
#include "import/support/DataTexts.h"
#include "import/support/LastError.h"
#include "import/support/Messages.h"
#include "platform/base/modules/ModuleResources.h"

// The program carries the importer's texts and built-in table as the importer does.
HINSTANCE Support::MessageModule() { return platform::ProgramModule(); }

namespace {

using kest::fuzz::Require;

void CheckTable(const credo::CCredoClassifier& classifier) {
    for (const auto& [code, info] : classifier.Codes()) {
        credo::CredoCodeInfo found;
        Require(classifier.FindCode(code, found) && found.code == code &&
                    found.metricType == info.metricType && found.description == info.description,
                "a classifier finds each of its codes as it holds it");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kest::fuzz::RegisterSystemParser();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    bool invalid = false;
    if (platform::ValidUtf8Prefix(bytes, invalid) < bytes.size()) return 0;
    Support::RunExport([&] { CheckTable(credo::CCredoClassifier(Support::DecodeUtf8(bytes))); });
    return 0;
}
