#pragma once
// Clears the proxy variables for the life of the object, so that a test's requests go
// straight to its own server.

#include <array>
#include <memory>

#include "platform/testing/ScopedEnv.h"

namespace kest::testing {

class NoProxy {
public:
    NoProxy() {
        for (size_t i = 0; i < kNames.size(); ++i)
            m_cleared[i] = std::make_unique<ScopedEnv>(kNames[i], std::nullopt);
    }

private:
    static constexpr std::array<const char*, 8> kNames{"http_proxy",  "https_proxy", "HTTP_PROXY",
                                                       "HTTPS_PROXY", "all_proxy",   "ALL_PROXY",
                                                       "no_proxy",    "NO_PROXY"};
    std::array<std::unique_ptr<ScopedEnv>, kNames.size()> m_cleared;
};

}  // namespace kest::testing
