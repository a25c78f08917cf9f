#pragma once
// The adapter between one kind of START object and the rows of the property grid: `Fill`
// adds the kind's rows under the group row, bound to the filler's members; `Apply` writes
// the rows the user changed back through the object's setters, in the kind's order.

class CMFCPropertyGridProperty;

namespace start {

class CBaseData;

class CBaseGridFiller {
public:
    CBaseGridFiller() = default;
    CBaseGridFiller(const CBaseGridFiller&) = delete;
    CBaseGridFiller& operator=(const CBaseGridFiller&) = delete;
    virtual ~CBaseGridFiller() = default;

    virtual void Fill(CMFCPropertyGridProperty* group, CBaseData* object) = 0;
    // True when every setter called accepted its value.
    virtual bool Apply(CBaseData* object) = 0;
};

}  // namespace start
