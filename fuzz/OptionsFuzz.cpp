// Any bytes as an options file, bound to a group with an option of every kind: read and,
// when they read, saved, read again into fresh variables and saved again to the same bytes.

#include <map>
#include <tuple>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "options/layers/LayerOptConfig.h"
#include "options/map/OptionMap.h"
#include "options/map/OptionsFile.h"
#include "options/records/DeviceOpt.h"
#include "options/records/HatchOptItem.h"
#include "options/records/LineCoefOpt.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "options/records/SecOptItem.h"
#include "platform/base/strings/Utf8.h"

namespace {

using kest::fuzz::Require;

// The variables a program binds, one of each kind the options file holds, under the keys
// of the sample file.
struct Settings {
    std::tuple<bool, int, double, CString, CEntOptItem, CTextOptItem, CMTextOptItem, CPolyOptItem,
               CHatchOptItem, CSecOptItem, CDeviceOpt, CLineCoefOpt>
        values{true, -7, 0.1, L"Трасса", {}, {}, {}, {}, {}, {}, {}, {}};
    CLayerOptMap layers;

    std::map<CString, COptionMap> Groups() {
        static const wchar_t* const keys[] = {L"flag",   L"count",   L"ratio",  L"name",
                                              L"entity", L"text",    L"mtext",  L"polyline",
                                              L"hatch",  L"section", L"device", L"Coefficients"};
        COptionMap project;
        std::apply(
            [&](auto&... value) {
                size_t key = 0;
                (project.Add(keys[key++], value, L""), ...);
            },
            values);
        return {{L"project", project}};
    }
};

CString Path(const std::filesystem::path& file) {
    return platform::Utf8ToWide(file.string()).c_str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Settings read;
    const CString input = Path(kest::fuzz::WriteInput(data, size, "options.xml"));
    if (!options::LoadOptionsFile(input, read.Groups(), read.layers)) return 0;
    const std::filesystem::path saved = kest::fuzz::InputFile("saved.xml");
    if (!options::SaveOptionsFile(Path(saved), read.Groups(), read.layers)) return 0;
    Settings reread;
    Require(options::LoadOptionsFile(Path(saved), reread.Groups(), reread.layers),
            "a saved options file does not read");
    const std::filesystem::path resaved = kest::fuzz::InputFile("resaved.xml");
    Require(options::SaveOptionsFile(Path(resaved), reread.Groups(), reread.layers),
            "a read options file does not save");
    Require(kest::fuzz::ReadOutput(saved) == kest::fuzz::ReadOutput(resaved),
            "an options file saves again differently");
    return 0;
}
