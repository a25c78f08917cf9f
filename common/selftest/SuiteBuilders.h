#pragma once
// The suites of the generated unit tests: per unit the method-set test of its nine suite
// operations and the one of its Setter, CloneMethod and CopyMethod tests; per family the
// related-type tests over those of its units. Every call builds new objects. A unit's
// builders are made with its family's (SuiteBuilderDefinitions.h).

#include <memory>

#include "common/selftest/TestSession.h"
#include "common/selftest/UnitTestTable.h"

namespace kest {

#define KEST_DECLARE_UNIT_BUILDERS(Unit, Stem, NameText, Quantity) \
    std::shared_ptr<CTypeTest> Create##Stem##MethodsSetTest();     \
    std::shared_ptr<CTypeTest> Create##Stem##SetterCloneCopyTest();
KEST_UNIT_TESTS(KEST_DECLARE_UNIT_BUILDERS)
#undef KEST_DECLARE_UNIT_BUILDERS

#define KEST_DECLARE_FAMILY_BUILDERS(Family, Suite)               \
    std::shared_ptr<CTypeTest> Create##Family##RelatedTypeTest(); \
    std::shared_ptr<CTypeTest> Create##Family##SetterCloneCopyTest();
KEST_UNIT_TEST_FAMILIES(KEST_DECLARE_FAMILY_BUILDERS)
#undef KEST_DECLARE_FAMILY_BUILDERS

}  // namespace kest
