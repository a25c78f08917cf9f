#include "warmline/options/schema/SchemaTables.h"

namespace wl::schema {

const std::vector<OptionGroup>& AllGroups() {
    static const std::vector<OptionGroup> groups = [] {
        std::vector<OptionGroup> all;
        for (const auto part : {ProjectGroups(), PlanGroups(), ProfileGroups(), OutputGroups()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return groups;
}

}  // namespace wl::schema
