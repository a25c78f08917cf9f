#include "common/selftest/FamilySuites.h"

#include "common/selftest/SuiteBuilders.h"

namespace kest {

std::vector<std::shared_ptr<CTypeTest>> CreateFamilySuites(const CString& family) {
#define KEST_FAMILY_SUITES(Family, Suite) \
    if (family.str() == L"" #Family)      \
        return {Create##Family##RelatedTypeTest(), Create##Family##SetterCloneCopyTest()};
    KEST_UNIT_TEST_FAMILIES(KEST_FAMILY_SUITES)
#undef KEST_FAMILY_SUITES
    return {};
}

}  // namespace kest
