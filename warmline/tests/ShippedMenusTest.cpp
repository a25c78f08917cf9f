// The menu files the build ships in its data folder, in a cadhost session: the partial menu
// loads and unloads without a word, its pop-up offers the plug-in's commands, and the
// command palette reads its list.

#include <gtest/gtest.h>

#include <string>

#include "warmline/tests/PluginSession.h"

namespace {

constexpr const char* kFailures[] = {"Не удалось загрузить главное меню программы!",
                                     "Не удалось выгрузить меню программы!",
                                     "Не удалось загрузить файл команд по пути"};

// The fixture's data folder holds the shipped files.
class ShippedMenus : public warmlinetest::PluginSession {
protected:
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
};

TEST_F(ShippedMenus, TheMenuLoadsAndUnloadsWithoutAWordAndTheCommandListLoads) {
    // The notebook's palettes read the command list; the menu command loads the menu again.
    Script("ВЛ_ПРОЕКТ\nВЛ_МЕНЮ\nВЛ_МЕНЮ");
    const auto result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    for (const char* failure : kFailures)
        EXPECT_EQ(result.output.find(failure), std::string::npos) << failure << result.output;
}

// The users' commands, by their localised names, each typed by its item; the double-click
// handlers, the reactors' command and the developers' tests under their global names are
// not offered.
TEST_F(ShippedMenus, ThePopupOffersEveryCommandAUserTypes) {
    Script("MENUGROUP КАЛОРИС");
    const auto result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Count(result.output, "\n[>] "), 1u) << result.output;
    EXPECT_NE(result.output.find("\n[>] Калорис\n"), std::string::npos) << result.output;
    EXPECT_EQ(Count(result.output, " = ^C^C"), 85u) << result.output;
    for (const char* offered : {"ВЛ_СВОЙСТВА_ОБЪЕКТА", "ВЛ_ТРАССА", "ВЛ_ПРОФИЛЬ", "ВЛ_3Д_OCИ",
                                "ВЛ_МЕНЮ", "ВЛ_АВТО_ПРОВЕРИТЬ"})
        EXPECT_EQ(
            Count(result.output, std::string("\n    ") + offered + " = ^C^C" + offered + " \n"), 1u)
            << offered << result.output;
    for (const char* hidden :
         {"WL_BLKREF_DBL_CLICK", "ВЛ_РЕАКТ_ПРИМЕНИТЬ", "WL_TEST_CMDS", "WL_TEST_FIXED"})
        EXPECT_EQ(result.output.find(hidden), std::string::npos) << hidden << result.output;
}

TEST_F(ShippedMenus, AGroupNotLoadedStopsTheSession) {
    Script("MENUGROUP НЕТ_ТАКОЙ");
    const auto result = Run();
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.errors.find("no menu group НЕТ_ТАКОЙ is loaded"), std::string::npos)
        << result.errors << result.output;
}

}  // namespace
