#include "converters/zulu/ZuluObject.h"

#include "converters/zulu/TextNumbers.h"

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

void CZuluObject::WriteObjType(CStringRecord& record) const {
    record[ObjTypeKey] = int2String(static_cast<int>(m_objType));
}

bool CZuluObject::HoldsObjType(const CStringRecord& record) const {
    const auto type = record.find(ObjTypeKey);
    return type != record.end() && TextToInt(type->second.str()) == m_objType;
}

}  // namespace zuluRunner
