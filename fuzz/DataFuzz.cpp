// Any bytes as one of the data files the programs read at start-up (templates of systems,
// heat carriers and nets, reference tables, connection schemes, the device catalog): read
// by the holder whose root element the bytes name, and, when they read, written back.

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "catalog/file/TolmarchHolder.h"
#include "fuzz/FuzzInput.h"
#include "model/base/BaseModelConfig.h"
#include "platform/base/strings/Utf8.h"

namespace {

template <class Holder>
void Read(Holder& holder, const std::wstring& file) {
    if (!holder.Load(file.c_str())) return;
    if constexpr (requires { holder.Save(file.c_str()); }) holder.Save((file + L".out").c_str());
}

// The name of the first element, found without parsing: the bytes decide which reader gets
// them, so each input is parsed once.
std::string_view RootName(std::string_view text) {
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const size_t start = at + 1;
        if (start >= text.size() || text[start] == '?' || text[start] == '!') continue;
        const size_t end = text.find_first_of(" \t\r\n/>", start);
        return text.substr(start, end == std::string_view::npos ? end : end - start);
    }
    return {};
}

using Reader = std::function<void(const std::wstring&)>;

struct Kind {
    std::string_view root;
    Reader read;
};

template <class Holder>
Reader Reads(Holder& holder) {
    return [&holder](const std::wstring& file) { Read(holder, file); };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wl::BaseModel::BaseModelConfig config;
    kest::devices::CTolmarchHolder catalog;
    const std::array<Kind, 8> kinds{{
        {"substances", Reads(config.m_AgentPropTemplates)},
        {"systems", Reads(config.m_SystemTemplates)},
        {"nets", Reads(config.m_NetTemplates)},
        {"max-heat-stream", Reads(config.m_MaxHeatStream)},
        {"water-consumption", Reads(config.m_WaterConsumption)},
        {"coef", Reads(config.m_AlphaCoefVal)},
        {"schemes", Reads(config.m_IncludingSchemes)},
        {"tolmarch", Reads(catalog)},
    }};
    const std::string_view root = RootName({reinterpret_cast<const char*>(data), size});
    const auto named = std::find_if(kinds.begin(), kinds.end(),
                                    [&](const Kind& kind) { return kind.root == root; });
    // An unknown root still reaches one reader, to try its refusal.
    const Kind& kind = named != kinds.end() ? *named : kinds[size % kinds.size()];
    kind.read(platform::Utf8ToWide(kest::fuzz::WriteInput(data, size, "data.xml").string()));
    return 0;
}
