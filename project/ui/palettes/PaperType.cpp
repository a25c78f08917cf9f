#include "project/ui/palettes/PaperType.h"

namespace kest::project {

std::vector<PaperType>& PaperTypes() {
    static std::vector<PaperType> types;
    return types;
}

}  // namespace kest::project
