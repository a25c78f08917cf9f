#pragma once
// The definitions of a family's suite builders and of its units' builders. Each family's
// builders are compiled on their own (the build makes one source per family row), as the
// instances of the pattern are many.

#include "common/selftest/MethodsSetTest.h"
#include "common/selftest/RelatedTypeTest.h"
#include "common/selftest/SuiteBuilders.h"
#include "common/selftest/UnitTestClasses.h"

#define KEST_ADD_OPERATION_TEST(Stem, Ending) set->Add(std::make_shared<CTest##Stem##Ending>());

#define KEST_DEFINE_UNIT_BUILDERS(Stem)                              \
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

#define KEST_ADD_UNIT_SUITE(Stem) family->AddTest(Create##Stem##MethodsSetTest());
#define KEST_ADD_UNIT_SETTER_CLONE_COPY(Stem) family->AddTest(Create##Stem##SetterCloneCopyTest());

// The builders of the family and of every unit in its suite.
#define KEST_DEFINE_FAMILY_BUILDERS(Family, Suite)                             \
    namespace kest {                                                           \
    Suite(KEST_DEFINE_UNIT_BUILDERS) std::shared_ptr<CTypeTest> Create##Family \
        ##RelatedTypeTest() {                                                  \
        auto family = std::make_shared<CRelatedTypeTest>();                    \
        Suite(KEST_ADD_UNIT_SUITE) return family;                              \
    }                                                                          \
    std::shared_ptr<CTypeTest> Create##Family##SetterCloneCopyTest() {         \
        auto family = std::make_shared<CRelatedTypeTest>();                    \
        Suite(KEST_ADD_UNIT_SETTER_CLONE_COPY) return family;                  \
    }                                                                          \
    }
