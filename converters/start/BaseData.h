#pragma once
// The base of every element and section: the short name and its use switch.

#include <string>
#include <vector>

#include "converters/start/StartTag.h"

namespace start {

class CBaseData {
public:
    CBaseData();
    CBaseData(const CBaseData&) = default;
    CBaseData& operator=(const CBaseData&) = default;
    CBaseData(CBaseData&&) noexcept = default;
    CBaseData& operator=(CBaseData&&) noexcept = default;
    virtual ~CBaseData();

    virtual void GetItems(std::vector<const CStartTag*>& items) const = 0;

    const std::wstring& GetShortName() const { return m_shortName.GetStr(); }
    bool SetShortName(const std::wstring& name);
    int GetShortNameUse() const { return m_shortNameUse.GetInt(); }
    bool SetShortNameUse(int use);

protected:
    // Whether either base key holds heap memory of its own.
    bool BaseKeysOwnMemory() const {
        return m_shortName.OwnsMemory() || m_shortNameUse.OwnsMemory();
    }
    const CStartTag& ShortNameKey() const { return m_shortName; }
    const CStartTag& ShortNameUseKey() const { return m_shortNameUse; }

private:
    CStartTag m_shortName;
    CStartTag m_shortNameUse;
};

}  // namespace start
