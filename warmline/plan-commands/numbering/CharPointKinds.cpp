#include "warmline/plan-commands/numbering/CharPointKinds.h"

#include "warmline/options/OptionVariables.h"

namespace wl::plan {

namespace {

struct KindOptions {
    const wchar_t* prefix;
    const wchar_t* ordinate;
    const wchar_t* block;
};

constexpr KindOptions kKindOptions[] = {
    {L"end-prefix", L"end-ord", L"end-block"},
    {L"turn-prefix", L"turn-ord", L"turn-block"},
    {L"node-prefix", L"node-ord", L"node-block"},
};

CString& CharPointOption(const wchar_t* key) {
    return OptionValue<CString>(L"char-point-opt", key);
}

}  // namespace

CharPointKind KindByNeighbours(std::size_t neighbours) {
    if (neighbours <= 1) return kEndPoint;
    return neighbours == 2 ? kTurnPoint : kNodePoint;
}

CString& KindPrefix(CharPointKind kind) { return CharPointOption(kKindOptions[kind].prefix); }
CString& KindOrdinate(CharPointKind kind) { return CharPointOption(kKindOptions[kind].ordinate); }
const CString& KindBlock(CharPointKind kind) { return CharPointOption(kKindOptions[kind].block); }

CString FormatNumberedName(const CString& prefix, int number) {
    CString name;
    name.Format(L"%s%d", static_cast<const wchar_t*>(prefix), number);
    return name;
}

}  // namespace wl::plan
