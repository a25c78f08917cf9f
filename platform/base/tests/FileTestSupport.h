#pragma once
// Temporary folders and environment settings for the file tests.

#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace filetest {

using kest::testing::ScopedEnv;
using kest::testing::TempFolder;

}  // namespace filetest
