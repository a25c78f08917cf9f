#include "warmline/plan-commands/traces/TraceCommand.h"

#include "platform/base/strings/CString.h"
#include "warmline/plan-commands/KeywordChoice.h"

namespace wl::plan {

namespace {

struct Branch {
    const wchar_t* keyword;
    void (*run)();
};

constexpr Branch kBranches[] = {
    {L"Создать", &DrawTrace},
    {L"Указать", &TraceFromLines},
    {L"Оформить", &DecorateTraces},
};

}  // namespace

void TraceCommand() {
    CString chosen;
    if (!ChooseKeyword(L"\nТрасса: ", L"Создать С Указать У Оформить О",
                       L"[Создать/Указать/Оформить]: <Создать> ", L"Создать", chosen))
        return;
    for (const Branch& branch : kBranches) {
        if (chosen != branch.keyword) continue;
        branch.run();
        return;
    }
}

}  // namespace wl::plan
