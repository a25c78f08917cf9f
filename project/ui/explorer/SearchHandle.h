#pragma once
// A directory search closed when it goes out of scope.

#include <memory>

#include "platform/base/files/FindFile.h"

namespace kest::project {

struct SearchCloser {
    void operator()(void* search) const { FindClose(search); }
};
using SearchHandle = std::unique_ptr<void, SearchCloser>;

}  // namespace kest::project
