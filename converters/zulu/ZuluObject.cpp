#include "converters/zulu/ZuluObject.h"

namespace zuluRunner {

const CString CZuluObject::ObjTypeKey = L"ObjType";
const CString CZuluObject::IDkey = L"ID";

CZuluObject::CZuluObject(long id, int objType) : m_id(id), m_objType(objType) {}
CZuluObject::CZuluObject(int objType) : m_id(-1), m_objType(objType) {}
CZuluObject::CZuluObject(const CZuluObject& other) = default;
CZuluObject& CZuluObject::operator=(const CZuluObject& other) = default;
CZuluObject::~CZuluObject() = default;

bool CZuluObject::GetResults(CStringRecord& results) const {
    results.clear();
    return false;
}

void CZuluObject::ResetResults() {}

}  // namespace zuluRunner
