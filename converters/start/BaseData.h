#pragma once
// The base of every element and section: the short name and its use switch.

#include <string>
#include <vector>

#include "converters/start/StartTag.h"

namespace start {

// The two base keys' identities, which every element and section shares.
const KeyIdentity& ShortNameIdentity();
const KeyIdentity& ShortNameUseIdentity();

class CBaseData {
public:
    CBaseData() = default;
    CBaseData(const CBaseData&) = default;
    CBaseData& operator=(const CBaseData&) = default;
    CBaseData(CBaseData&&) noexcept = default;
    CBaseData& operator=(CBaseData&&) noexcept = default;
    virtual ~CBaseData();

    virtual void GetItems(std::vector<const CStartTag*>& items) const = 0;

    virtual const std::wstring& GetShortName() const = 0;
    virtual bool SetShortName(const std::wstring& name) = 0;
    virtual int GetShortNameUse() const = 0;
    virtual bool SetShortNameUse(int use) = 0;
};

}  // namespace start
