#include "converters/start/BaseData.h"

namespace start {

namespace {

struct BaseKey {
    SharedLabels labels;
    SharedNameList names;
};

const BaseKey& ShortNameRow() {
    static const BaseKey row{
        std::make_shared<const KeyLabels>(KeyLabels{L"Имя объекта", L"Имя объекта"}),
        MakeNameList({{L"4.65", L"ShortName"}})};
    return row;
}

const BaseKey& ShortNameUseRow() {
    static const BaseKey row{std::make_shared<const KeyLabels>(KeyLabels{
                                 L"Использовать имя объекта", L"Использовать имя объекта"}),
                             MakeNameList({{L"4.65", L"ShortNameUse"}})};
    return row;
}

}  // namespace

CBaseData::CBaseData()
    : m_shortName(ShortNameRow().labels), m_shortNameUse(ShortNameUseRow().labels) {
    m_shortName.AddVersionNames(ShortNameRow().names);
    m_shortNameUse.AddVersionNames(ShortNameUseRow().names);
}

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
