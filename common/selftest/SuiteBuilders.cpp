/*
 * Expands the unit and family tables into the functions that build the test tree: operation tests
 * inside a set per unit, and those sets inside a related-type test per family. Family builders
 * reach unit builders through pasted names, so a Stem in a family's suite needs its own row in
 * KEST_UNIT_TESTS or the call does not compile.
 */
#include "common/selftest/SuiteBuilders.h"

#include "common/selftest/MethodsSetTest.h"
#include "common/selftest/RelatedTypeTest.h"
#include "common/selftest/UnitTestClasses.h"

namespace kest {

// Expects a local named set where it expands. For Stem X and Ending Y it adds a new CTestXY to a
// set of CTestX, so the first must derive from the second.
#define KEST_ADD_OPERATION_TEST(Stem, Ending) set->Add(std::make_shared<CTest##Stem##Ending>());

// Only Stem is used; the other parameters match the four columns of a row. The order of each
// operation list becomes the order of the run, as a set hands out its tests as added.
#define KEST_DEFINE_UNIT_BUILDERS(Unit, Stem, NameText, Quantity)    \
    std::shared_ptr<CTypeTest> Create##Stem##MethodsSetTest() {      \
        auto set = std::make_shared<CMethodsSetTest<CTest##Stem>>(); \
        KEST_SUITE_OPERATIONS(KEST_ADD_OPERATION_TEST, Stem)         \
        return set;                                                  \
    }                                                                \
    std::shared_ptr<CTypeTest> Create##Stem##SetterCloneCopyTest() { \
        auto set = std::make_shared<CMethodsSetTest<CTest##Stem>>(); \
        KEST_OUT_OF_SUITE_OPERATIONS(KEST_ADD_OPERATION_TEST, Stem)  \
        return set;                                                  \
    }
// KEST_ADD_OPERATION_TEST is expanded here, not where the macro above names it, so it must stay
// defined up to this line.
KEST_UNIT_TESTS(KEST_DEFINE_UNIT_BUILDERS)
#undef KEST_DEFINE_UNIT_BUILDERS
#undef KEST_ADD_OPERATION_TEST

#define KEST_ADD_UNIT_SUITE(Stem) family->AddTest(Create##Stem##MethodsSetTest());
#define KEST_ADD_UNIT_SETTER_CLONE_COPY(Stem) family->AddTest(Create##Stem##SetterCloneCopyTest());

#define KEST_DEFINE_FAMILY_BUILDERS(Family, Suite)                     \
    std::shared_ptr<CTypeTest> Create##Family##RelatedTypeTest() {     \
        auto family = std::make_shared<CRelatedTypeTest>();            \
        Suite(KEST_ADD_UNIT_SUITE) return family;                      \
    }                                                                  \
    std::shared_ptr<CTypeTest> Create##Family##SetterCloneCopyTest() { \
        auto family = std::make_shared<CRelatedTypeTest>();            \
        Suite(KEST_ADD_UNIT_SETTER_CLONE_COPY) return family;          \
    }
KEST_UNIT_TEST_FAMILIES(KEST_DEFINE_FAMILY_BUILDERS)
#undef KEST_DEFINE_FAMILY_BUILDERS
#undef KEST_ADD_UNIT_SETTER_CLONE_COPY
#undef KEST_ADD_UNIT_SUITE

}  // namespace kest
