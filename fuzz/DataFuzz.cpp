// Any bytes as one of the data files the programs read at start-up (templates of systems,
// heat carriers and nets, reference tables, connection schemes, the device catalog): read
// by the holder whose root element the bytes name, and, when they read, written back.

#include <array>
#include <functional>

#include "catalog/file/TolmarchHolder.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRoot.h"
#include "model/base/BaseModelConfig.h"
#include "platform/base/strings/Utf8.h"

namespace {

template <class Holder>
void Read(Holder& holder, const std::wstring& file) {
    if (!holder.Load(file.c_str())) return;
    if constexpr (requires { holder.Save(file.c_str()); }) holder.Save((file + L".out").c_str());
}

using Reader = std::function<void(const std::wstring&)>;

template <class Holder>
Reader Reads(Holder& holder) {
    return [&holder](const std::wstring& file) { Read(holder, file); };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wl::BaseModel::BaseModelConfig config;
    kest::devices::CTolmarchHolder catalog;
    const std::array<kest::fuzz::RootKind<std::wstring>, 8> kinds{{
        {"substances", Reads(config.m_AgentPropTemplates)},
        {"systems", Reads(config.m_SystemTemplates)},
        {"nets", Reads(config.m_NetTemplates)},
        {"max-heat-stream", Reads(config.m_MaxHeatStream)},
        {"water-consumption", Reads(config.m_WaterConsumption)},
        {"coef", Reads(config.m_AlphaCoefVal)},
        {"schemes", Reads(config.m_IncludingSchemes)},
        {"tolmarch", Reads(catalog)},
    }};
    kest::fuzz::KindOf<std::wstring>(kinds, data, size)
        .read(platform::Utf8ToWide(kest::fuzz::WriteInput(data, size, "data.xml").string()));
    return 0;
}
