// Any bytes as each of the data files the programs read at start-up (templates of systems,
// heat carriers and nets, reference tables, connection schemes, the device catalog): read
// and, when they read, written back.

#include "catalog/file/TolmarchHolder.h"
#include "fuzz/FuzzInput.h"
#include "model/base/BaseModelConfig.h"
#include "platform/base/strings/Utf8.h"

namespace {

// A holder that read the bytes and can write its file writes them back over it, so each
// reads them afresh.
template <class Holder>
void Read(Holder& holder, const uint8_t* data, size_t size) {
    const std::wstring file =
        platform::Utf8ToWide(kest::fuzz::WriteInput(data, size, "data.xml").string());
    if (!holder.Load(file.c_str())) return;
    if constexpr (requires { holder.Save(file.c_str()); }) holder.Save(file.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wl::BaseModel::BaseModelConfig config;
    Read(config.m_AgentPropTemplates, data, size);
    Read(config.m_SystemTemplates, data, size);
    Read(config.m_NetTemplates, data, size);
    Read(config.m_MaxHeatStream, data, size);
    Read(config.m_WaterConsumption, data, size);
    Read(config.m_AlphaCoefVal, data, size);
    Read(config.m_IncludingSchemes, data, size);
    kest::devices::CTolmarchHolder catalog;
    Read(catalog, data, size);
    return 0;
}
