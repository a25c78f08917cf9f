/*
 * Equal spellings of an application name share one stored text, so the tests compare the addresses
 * from c_str() as well as the letters. That text has to keep its address while more names are
 * added and while several threads add the same ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/db/objects/AppName.h"

namespace {

using platform::db::AppName;

TEST(AppName, KeepsEachSpellingAsGiven) {
    const AppName name(L"KEST_WL");
    EXPECT_EQ(name.str(), L"KEST_WL");
    EXPECT_EQ(name, AppName(std::wstring(L"KEST_WL")));
    // Letter case counts here: the two spellings are different names.
    EXPECT_FALSE(name == AppName(L"kest_wl"));
    EXPECT_EQ(AppName(L"kest_wl").str(), L"kest_wl");
    EXPECT_TRUE(AppName().empty());
    EXPECT_EQ(AppName(static_cast<const wchar_t*>(nullptr)), AppName());
}

TEST(AppName, ANameStaysWhereItWasFoundWhileManyMoreAreAdded) {
    const AppName first(L"FIRST_APP");
    const wchar_t* const text = first.c_str();
    // The temporaries are gone at once, but their 20000 spellings make the store grow, which must
    // not move the first text.
    for (int i = 0; i < 20000; ++i) AppName(L"APP_" + std::to_wstring(i));
    EXPECT_EQ(first.c_str(), text);
    EXPECT_EQ(first.str(), L"FIRST_APP");
    EXPECT_EQ(AppName(L"FIRST_APP").c_str(), text);
}

TEST(AppName, ThreadsNamingTheSameApplicationsShareTheirNames) {
    constexpr int kNames = 2000;
    std::vector<std::vector<AppName>> found(4);
    std::vector<std::thread> threads;
    // The four vectors exist before any thread starts and each thread fills its own, so the only
    // state the threads share is behind AppName. The results are read after the joins.
    for (auto& names : found)
        threads.emplace_back([&names] {
            for (int i = 0; i < kNames; ++i) names.emplace_back(L"SHARED_" + std::to_wstring(i));
        });
    for (std::thread& thread : threads) thread.join();
    for (int i = 0; i < kNames; ++i) {
        EXPECT_EQ(found[0][i].str(), L"SHARED_" + std::to_wstring(i));
        for (const auto& names : found) EXPECT_EQ(names[i].c_str(), found[0][i].c_str());
    }
}

}  // namespace
