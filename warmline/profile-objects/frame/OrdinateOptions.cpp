/*
 * Binds two references straight to the option variables of one group, so no option record is
 * copied or owned here.
 */
#include "warmline/profile-objects/frame/OrdinateOptions.h"

#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "warmline/options/OptionVariables.h"

namespace wl::profile {

OrdinateOptions FindOrdinateOptions(const wchar_t* group) {
    return {OptionValue<CPolyOptItem>(group, L"ordinate-line-opt"),
            OptionValue<CMTextOptItem>(group, L"ordinate-text-opt")};
}

}  // namespace wl::profile
