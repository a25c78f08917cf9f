/*
 * Gives the shared reservoir fields their starting values; the mode is left to
 * CReservoirKind::SetDefaultParametrs.
 */
#include "converters/zulu/hydro/ReservoirKind.h"

namespace zuluRunner::hydro {

void CReservoirFields::SetReservoirDefaults(const CString& name) {
    m_Nist = 0;
    m_Name = name;
    m_Adres = L"Не задан";
    m_Hgeo = m_H = m_Hmin = m_Hmax = m_Vzapas = m_Gcon = 0.0;
    SetHeadDefaults();
}

}  // namespace zuluRunner::hydro
