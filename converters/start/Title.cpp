/*
 * Sets up a section of two fixed keys, which the constructors list in writing order and Init
 * names; until Init has run, Save writes nothing.
 */
#include "converters/start/Title.h"

namespace start {

CTitle::CTitle()
    : CStartBaseObject(START::TITLE),
      m_id(L"Маркировка", L"Уникальни идентификатор таблицы"),
      m_mode(L"Режим", L"Номер режима") {
    ListKeys();
}

CTitle::CTitle(const CTitle& other)
    : CStartBaseObject(other), m_id(other.m_id), m_mode(other.m_mode) {
    ListKeys();
}

CTitle& CTitle::operator=(const CTitle& other) {
    // The key list already points at this object's two keys and needs no rebuilding; listing them
    // again would write each one twice.
    CStartBaseObject::operator=(other);
    m_id = other.m_id;
    m_mode = other.m_mode;
    return *this;
}

CTitle::~CTitle() = default;

void CTitle::ListKeys() {
    RegisterTag(m_id);
    RegisterTag(m_mode);
}

bool CTitle::Init() {
    return AddVersionName(L"4.60", L"Заголовок") && m_id.AddVersionName(L"4.60", L"ИД") &&
           m_mode.AddVersionName(L"4.60", L"Режим") && AddVersionName(L"4.65", L"Title") &&
           m_id.AddVersionName(L"4.65", L"ID") && m_mode.AddVersionName(L"4.65", L"Mode");
}

bool CTitle::SetId(const std::wstring& id) {
    m_id.Set(id);
    return true;
}

bool CTitle::SetMode(int mode) {
    if (mode != FROM_START && mode != TO_START) return false;
    m_mode.Set(mode);
    return true;
}

const wchar_t* CTitle::GetModeStr() const {
    // An unset mode, which reads as -1, gets the second text, just as 0 does.
    return m_mode.GetInt() == TO_START ? L"из программы в СТАРТ" : L"из СТАРТ в программу";
}

}  // namespace start
