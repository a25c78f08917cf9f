#pragma once
// Runs an independent program (python3, iconv) for the tests.

#include "platform/testing/RunProgram.h"

namespace systest {

using kest::testing::ProgramResult;
using kest::testing::RunProgram;

}  // namespace systest
