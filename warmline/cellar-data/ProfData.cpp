/*
 * Keeps a data object's profile pointer and key; a refused call changes neither.
 */
#include "warmline/cellar-data/ProfData.h"

namespace wl {

bool CBaseProfData::Init(profile::CProfObject* profile, const CString& key) {
    if (profile == nullptr || key.IsEmpty()) return false;
    m_profile = profile;
    m_key = key;
    return true;
}

}  // namespace wl
