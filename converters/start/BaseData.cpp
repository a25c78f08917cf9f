#include "converters/start/BaseData.h"

namespace start {

namespace {

KeyIdentity NamedKey(const std::wstring& label, const wchar_t* name) {
    VersionNames names;
    names.Add(MakeNameList({{L"4.65", name}}));
    return {{label, label}, std::move(names)};
}

const KeyIdentity& ShortNameRow() {
    static const KeyIdentity row = NamedKey(L"Имя объекта", L"ShortName");
    return row;
}

const KeyIdentity& ShortNameUseRow() {
    static const KeyIdentity row = NamedKey(L"Использовать имя объекта", L"ShortNameUse");
    return row;
}

}  // namespace

CBaseData::CBaseData() : m_shortName(ShortNameRow()), m_shortNameUse(ShortNameUseRow()) {}

CBaseData::~CBaseData() = default;

bool CBaseData::SetShortName(const std::wstring& name) {
    m_shortName.Set(name);
    return true;
}

bool CBaseData::SetShortNameUse(int use) {
    m_shortNameUse.Set(use);
    return true;
}

}  // namespace start
