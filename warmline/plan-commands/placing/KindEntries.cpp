#include "warmline/plan-commands/placing/KindEntries.h"

#include <span>

#include "platform/base/strings/CString.h"
#include "warmline/plan-commands/KeywordChoice.h"
#include "warmline/plan-commands/numbering/CharPointNumbering.h"
#include "warmline/plan-commands/placing/Placement.h"

namespace wl::plan {

namespace {

struct Branch {
    const wchar_t* keyword;
    // Null for a keyword that is taken and does nothing.
    void (*run)();
};

struct Entry {
    const wchar_t* opening;
    const wchar_t* keywords;
    const wchar_t* prompt;
    std::span<const Branch> branches;
};

void Choose(const Entry& entry) {
    CString chosen;
    if (!ChooseKeyword(entry.opening, entry.keywords, entry.prompt, entry.branches[0].keyword,
                       chosen))
        return;
    for (const Branch& branch : entry.branches) {
        if (chosen != branch.keyword) continue;
        if (branch.run != nullptr) branch.run();
        return;
    }
}

constexpr Branch kCharPointBranches[] = {
    {L"Создать", &PlaceCharPoints},
    {L"Расставить", &ArrangeCharPointsCommand},
    {L"Нумеровать", &NumberCharPointsCommand},
};

constexpr Branch kFixedSupportBranches[] = {
    {L"Создать", &PlaceFixedSupports},
    {L"Расставить", nullptr},
};

}  // namespace

void CharPointCommand() {
    Choose({L"\nХарактерные точки: ", L"Создать С Расставить Р Нумеровать Н",
            L"[Создать/Расставить/Нумеровать]: <Создать> ", kCharPointBranches});
}

void FixedSupportCommand() {
    Choose({L"\nНеподвижные опоры: ", L"Создать С Расставить Р",
            L"[Создать/Расставить]: <Создать> ", kFixedSupportBranches});
}

}  // namespace wl::plan
