#pragma once
// Every node of a tree, one a line with all the tree keeps of it, for comparing the trees that
// two readers build.

#include <string>

#include "platform/xml/MarkupTree.h"

namespace platform::xml {

std::string OutlineOf(const MarkupTree& tree);

}  // namespace platform::xml
