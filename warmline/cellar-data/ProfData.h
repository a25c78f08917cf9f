#pragma once
// The values and texts of one object type and one key of a profile's cellar, as the cellar
// module asks them station by station and range by range. Each object type has its class;
// they answer from the profile and from the current session's collections, and give false
// for whatever they cannot find.

#include "dezudi/DezudiHost.h"

namespace wl::profile {
class CProfObject;
}

namespace wl {

class CBaseProfData : public dezudi::IDezudiData {
public:
    CBaseProfData() = default;
    CBaseProfData(const CBaseProfData&) = delete;
    CBaseProfData& operator=(const CBaseProfData&) = delete;
    virtual ~CBaseProfData() = default;

    // False for a null profile or an empty key.
    virtual bool Init(profile::CProfObject* profile, const CString& key);

protected:
    profile::CProfObject* Profile() const { return m_profile; }
    const CString& Key() const { return m_key; }

private:
    profile::CProfObject* m_profile = nullptr;
    CString m_key;
};

}  // namespace wl
