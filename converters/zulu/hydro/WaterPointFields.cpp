/*
 * Resets the shared point fields under a given name; mode and head fields stay untouched.
 */
#include "converters/zulu/hydro/WaterPointFields.h"

namespace zuluRunner::hydro {

void CWaterPointFields::SetPointDefaults(const CString& name) {
    m_Name = name;
    m_Hgeo = m_H = m_P = m_Time = m_Dist = 0.0;
    m_Sist.Empty();
}

}  // namespace zuluRunner::hydro
