#pragma once
// The version of the module interface the host and its modules are built against. Every
// module exports it as acrxGetApiVersion, as the interface libraries give it to each module.

namespace platform::rx {

inline constexpr int kApiVersion = 24;

}  // namespace platform::rx

extern "C" int acrxGetApiVersion();
