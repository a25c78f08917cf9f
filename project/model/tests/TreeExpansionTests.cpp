#include <gtest/gtest.h>

#include <vector>

#include "project/model/TreeExpansion.h"

namespace {

using kest::project::TreeExpansion;

// The saved states as a solution holds them: each project's own item, the filters inside.
TreeExpansion Solution() {
    TreeExpansion expansion;
    const CString network =
        L"<item name=\"Сеть\"><item name=\"Раздел\"><item name=\"Лист 1\"/></item>"
        L"<item name=\"Раздел\"><item name=\"Лист 2\"/></item><item name=\"Пусто\"/></item>";
    expansion.AddProject(L"Сеть", &network);
    const CString later = L"<item name=\"Сеть\"><item name=\"Позже\"/></item>";
    expansion.AddProject(L"СЕТЬ", &later);
    expansion.AddProject(L"Без состояния", nullptr);
    const CString broken = L"<item name=\"Сломан\"><item";
    expansion.AddProject(L"Сломан", &broken);
    const CString other = L"<item name=\"Чужой\"/>";
    expansion.AddProject(L"Свой", &other);
    return expansion;
}

TEST(TreeExpansionTest, AnswersWhichItemsWereExpanded) {
    const TreeExpansion expansion = Solution();
    const struct {
        const wchar_t* project;
        std::vector<CString> items;
        bool expanded;
    } cases[] = {
        {L"Сеть", {}, true},
        {L"сеть", {L"раздел"}, true},
        {L"Сеть", {L"Раздел", L"Лист 1"}, true},
        // Of two same-named siblings the first one's items count.
        {L"Сеть", {L"Раздел", L"Лист 2"}, false},
        {L"Сеть", {L"Пусто"}, true},
        {L"Сеть", {L"Пусто", L"Лист 1"}, false},
        {L"Сеть", {L"Лист 1"}, false},
        // Of two same-named projects the first one's state counts.
        {L"Сеть", {L"Позже"}, false},
        {L"Без состояния", {}, false},
        {L"Сломан", {}, false},
        // The state must hold the project's own item.
        {L"Свой", {}, false},
        {L"Нет такого", {}, false},
    };
    for (const auto& c : cases) {
        CString path = c.project;
        for (const CString& item : c.items) path += L"/" + item;
        EXPECT_EQ(expansion.IsExpanded(c.project, c.items), c.expanded) << path.str();
    }
}

}  // namespace
