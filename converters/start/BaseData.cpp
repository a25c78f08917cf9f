/*
 * Builds the two identities once, on first use, and hands out references to them; each uses its
 * label for both label texts and lists a single name, under 4.65.
 */
#include "converters/start/BaseData.h"

namespace start {

namespace {

KeyIdentity NamedKey(const std::wstring& label, const wchar_t* name) {
    VersionNames names;
    names.Add(MakeNameList({{L"4.65", name}}));
    return {{label, label}, std::move(names)};
}

}  // namespace

const KeyIdentity& ShortNameIdentity() {
    static const KeyIdentity row = NamedKey(L"Имя объекта", L"ShortName");
    return row;
}

const KeyIdentity& ShortNameUseIdentity() {
    static const KeyIdentity row = NamedKey(L"Использовать имя объекта", L"ShortNameUse");
    return row;
}

CBaseData::~CBaseData() = default;

}  // namespace start
