#pragma once
// The services the device records read while bound: calculation instructions that name a
// column for every quantity (the pipe's outer diameter is [Dн], its wall [S], ...), and a sink
// that makes keys and gives a specification configuration as the plug-in's does.

#include <gtest/gtest.h>

#include <string>

#include "bom/construction/FormatApply.h"
#include "bom/construction/NewDeviceNotify.h"
#include "bom/specification/SpecConfig.h"
#include "bom/tracing/CalcParamHolder.h"
#include "bom/tracing/TracingBinding.h"
#include "bom/tracing/devices/AbstructDevice.h"
#include "platform/base/strings/Utf8.h"

namespace device_testing {

// Binds the instructions of a file of tests/data (instructions/devices.xml unless named) while
// it lives.
class BoundInstructions {
public:
    explicit BoundInstructions(const char* file = "instructions/devices.xml") {
        const std::string path = std::string(KEST_TEST_DATA) + "/" + file;
        EXPECT_TRUE(m_holder.Load(CString(platform::Utf8ToWide(path).c_str())));
        tracing::InitSpecDLLTracing(&m_holder);
    }
    ~BoundInstructions() { tracing::UnInitSpecDllTracing(); }
    BoundInstructions(const BoundInstructions&) = delete;
    BoundInstructions& operator=(const BoundInstructions&) = delete;

private:
    tracing::CCalcParamHolder m_holder;
};

// A sink over a configuration, bound while it lives: keys are the record's key pattern filled
// from the device's parameters.
class ConfigSink : public INewDeviceNotify {
public:
    ConfigSink() { InitSpecDLL(this); }
    ~ConfigSink() { UnInitSpecDll(); }
    ConfigSink(const ConfigSink&) = delete;
    ConfigSink& operator=(const ConfigSink&) = delete;

    bool AddDevice(const CString&, IDevice*) override { return false; }
    bool GetDevice(const CString&, IDevice*) override { return false; }
    CString GetDeviceKey(const CString& name, const CString& gost, IDevice* device) override {
        CDeviceConfRecord record;
        if (!config.GetDeviceOption(name, gost, record)) return CString();
        ParamMap values;
        device->GetInfoMap(values);
        CString key = record.GetKey();
        return CFormatApply(values).Format(key) ? key : CString();
    }
    CSpecConfigHolder* GetSpecConfigHolder() override { return withConfig ? &config : nullptr; }

    // Configures the kind and GOST with a key pattern, a symbol and extra values.
    void Configure(const CString& kind, const CString& gost, const CString& key,
                   const CString& symbol, const ParamMap& additional = {}) {
        CDeviceConfRecord record;
        record.SetKey(key);
        record.SetSymbol(symbol);
        for (const auto& [name, value] : additional) record.AppendAdditionalInfo(name, value);
        CSpecConfigHolder::GostMap gosts;
        const auto known = config.GetConfigMap().find(kind);
        if (known != config.GetConfigMap().end()) gosts = known->second;
        gosts[gost] = record;
        config.SetProduct(kind, gosts);
    }

    CSpecConfigHolder config;
    bool withConfig = true;
};

inline std::string Utf8(const CString& text) { return platform::WideToUtf8(text.str()); }

inline ParamMap InfoOf(const IDevice& device) {
    ParamMap info;
    device.GetInfoMap(info);
    return info;
}

// Copies read the very same texts until one of them writes: the parameter `key` (one both
// hold) lies at one address.
inline bool SharesParameters(const tracing::CAbstructDevice& a, const tracing::CAbstructDevice& b,
                             const wchar_t* key) {
    return &a.GetParam(key) == &b.GetParam(key);
}

}  // namespace device_testing
