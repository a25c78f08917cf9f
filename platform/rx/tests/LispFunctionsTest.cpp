/*
 * Checks Lisp calls by name: a loaded echo module defines a function, CallLisp runs it and returns
 * its result or error as text. The fixture's tests share the process-wide linker, so its
 * destructor unloads what they loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/rx/LispFunctions.h"

namespace {

const std::wstring kModule = platform::Utf8ToWide(KEST_ECHO_MODULE);

class LispFunctions : public ::testing::Test {
protected:
    ~LispFunctions() override { acrxDynamicLinker->unloadAll(); }
};

TEST_F(LispFunctions, ACallReachesTheModuleThatDefinedTheFunctionWithItsNumber) {
    ASSERT_TRUE(acrxLoadModule(kModule.c_str(), false));
    // The module defines its function on this message and not at initialisation, so without it the
    // call would find no function.
    acrxDynamicLinker->sendToAll(AcRx::kLoadDwgMsg, nullptr);
    const std::wstring file = acrxDynamicLinker->loadedModules().back();
    EXPECT_EQ(platform::rx::CallLisp(L"(echo_code)"), L"(7 \"" + file + L"\")");
    // No Lisp function is running once CallLisp has returned, so both calls answer RTERROR.
    EXPECT_EQ(acedGetFunCode(), RTERROR);
    EXPECT_EQ(acedRetNil(), RTERROR);
}

TEST_F(LispFunctions, TheFunctionsGoWithTheirModule) {
    ASSERT_TRUE(acrxLoadModule(kModule.c_str(), false));
    acrxDynamicLinker->sendToAll(AcRx::kLoadDwgMsg, nullptr);
    ASSERT_TRUE(acrxUnloadModule(kModule.c_str()));
    EXPECT_EQ(platform::rx::CallLisp(L"(ECHO_CODE)"),
              L"; error: no function definition: ECHO_CODE");
}

TEST(LispCall, OnlyANameInBracketsIsACall) {
    struct Case {
        const wchar_t* entry;
        bool call;
    };
    // Brackets alone are not enough: an empty pair, a name followed by arguments and nested
    // brackets are refused too.
    const Case cases[] = {{L"(CHECK_OBJ)", true}, {L"()", false},    {L"CHECK_OBJ", false},
                          {L"(+ 1 2)", false},    {L"((A))", false}, {L"(A", false}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::rx::IsLispCall(c.entry), c.call) << platform::WideToUtf8(c.entry);
}

TEST(LispCall, DefiningOutsideAModulesCodeIsRefused) {
    EXPECT_EQ(acedDefun(L"LOOSE", 1), RTERROR);
    EXPECT_EQ(platform::rx::CallLisp(L"(LOOSE)"), L"; error: no function definition: LOOSE");
}

}  // namespace
