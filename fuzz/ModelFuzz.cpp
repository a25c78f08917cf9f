// Any bytes as a base model file: read over an empty configuration and, when they read,
// written back.

#include "fuzz/FuzzInput.h"
#include "model/base/BaseModelArchiver.h"
#include "model/base/BaseModelConfig.h"
#include "platform/base/strings/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::wstring file =
        platform::Utf8ToWide(kest::fuzz::WriteInput(data, size, "model.xml").string());
    static const wl::BaseModel::BaseModelConfig config;
    wl::BaseModel::CBaseModel model(config);
    wl::BaseModel::CBaseModelArchiver archiver(file.c_str(), model);
    if (archiver.Load()) archiver.Save();
    return 0;
}
