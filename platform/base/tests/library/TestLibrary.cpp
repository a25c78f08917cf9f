// A library the tests load by its Windows name: its string table is filled under the record
// of its file name when it is loaded.

#include "platform/base/modules/Resources.h"

namespace {

[[maybe_unused]] const HINSTANCE kRecord =
    platform::DefineModule("KestTestLibrary.dll", {{1, L"загружена"}});

}  // namespace
