#include "converters/zulu/hydro/ReservoirKind.h"

namespace zuluRunner::hydro {

void CReservoirFields::SetReservoirDefaults(const CString& name) {
    m_Nist = 0;
    m_Name = name;
    m_Adres = L"Не задан";
    m_Hgeo = m_H = m_Hmin = m_Hmax = m_Vzapas = m_G = m_Gcon = m_Hin = m_Pin = 0.0;
}

}  // namespace zuluRunner::hydro
