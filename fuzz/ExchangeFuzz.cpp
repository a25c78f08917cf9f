// Any bytes as the hydraulic exchange file: read and, when they read, saved, read again and
// saved again to the same bytes.

#include <vector>

#include "converters/zulu/HydroObjHolder.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/base/strings/Utf8.h"

namespace {

using kest::fuzz::Require;

struct Exchange {
    std::vector<WideRecord> objects;
    WideRecord system;
};

std::wstring Wide(const std::filesystem::path& file) { return platform::Utf8ToWide(file.string()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Exchange read;
    if (!zuluRunner::CHydroObjHolder(Wide(kest::fuzz::WriteInput(data, size, "exchange.xml")))
             .Load(read.objects, read.system)) {
        return 0;
    }
    const std::filesystem::path saved = kest::fuzz::InputFile("saved.xml");
    // A refusal here ends the run quietly, as for input that does not read. From here on the data
    // comes from a file the holder wrote itself, so each failure breaks the property.
    if (!zuluRunner::CHydroObjHolder(Wide(saved)).Save(read.objects, read.system)) return 0;
    // Starts empty, so nothing left over from the first read can hide a loss.
    Exchange reread;
    Require(zuluRunner::CHydroObjHolder(Wide(saved)).Load(reread.objects, reread.system),
            "a saved exchange file does not read");
    const std::filesystem::path resaved = kest::fuzz::InputFile("resaved.xml");
    Require(zuluRunner::CHydroObjHolder(Wide(resaved)).Save(reread.objects, reread.system),
            "a read exchange file does not save");
    // The two saved files are compared, not the input, whose spacing or layout the first save need
    // not keep.
    Require(kest::fuzz::ReadOutput(saved) == kest::fuzz::ReadOutput(resaved),
            "an exchange file saves again differently");
    return 0;
}
