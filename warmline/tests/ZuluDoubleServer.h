#pragma once
// The Zulu component's double beside cadhost registered as the network and heat task servers
// the runner creates, reporting what its script file says.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/registry/InprocServer.h"
#include "platform/base/strings/Utf8.h"
#include "platform/com/ZuluComNetOcx.h"
#include "platform/com/ZuluComTasks.h"
#include "platform/testing/FileBytes.h"

namespace warmlinetest {

inline void RegisterZuluDouble(const std::filesystem::path& scriptFile, const std::string& script) {
    const std::wstring library = platform::Utf8ToWide(
        (std::filesystem::path(KEST_CADHOST).parent_path() / "ZuluNetDouble.so").string());
    ASSERT_TRUE(platform::RegisterInprocServer(ZuluComNetOcx::CLSID_ZCNNetwork, library));
    ASSERT_TRUE(platform::RegisterInprocServer(ZuluComNetOcx::CLSID_ZCNTermoTask, library));
    kest::testing::WriteBytes(scriptFile, script);
}

}  // namespace warmlinetest
