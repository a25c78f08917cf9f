// Any bytes as the ground layers a project keeps for the START export: read as the export
// reads them and, when they read, saved, read again and saved again to the same bytes.

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRoundTrip.h"
#include "fuzz/WidePath.h"
#include "warmline/exports/grounds/GroundsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Path = std::filesystem::path;
    kest::fuzz::CheckRoundTrip<start::SoilLevels>(
        kest::fuzz::WriteInput(data, size, "Грунты.xml"), "saved.xml",
        [](auto& grounds, const Path& from) {
            return wl::LoadGroundsFile(kest::fuzz::WidePath(from), grounds);
        },
        [](const auto& grounds, const Path& to) {
            return wl::SaveGroundsFile(kest::fuzz::WidePath(to), grounds);
        });
    return 0;
}
