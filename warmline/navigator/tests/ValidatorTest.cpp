#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "warmline/navigator/ObjPropBinder.h"

namespace {

TEST(Validator, ACopyRefersToItselfAndAssignmentKeepsTheToken) {
    wl::CValidator original;
    wl::CValidator copy(original);
    EXPECT_TRUE(original.IsValid());
    EXPECT_TRUE(copy.IsValid());
    wl::CValidator assigned;
    assigned = original;
    EXPECT_TRUE(assigned.IsValid());
}

// The object has ended, so the sanitizer's type check would refuse the call itself; that
// window is the very one the token guards.
__attribute__((no_sanitize("vptr"))) bool IsValidAfterItsEnd(const wl::CValidator* token) {
    return token->IsValid();
}

TEST(Validator, IsInvalidOnceTheDestructorHasRunWhileTheStorageStays) {
    alignas(wl::CValidator) unsigned char storage[sizeof(wl::CValidator)];
    auto* token = new (storage) wl::CValidator;
    ASSERT_TRUE(token->IsValid());
    token->~CValidator();
    EXPECT_FALSE(IsValidAfterItsEnd(std::launder(token)));
}

}  // namespace
