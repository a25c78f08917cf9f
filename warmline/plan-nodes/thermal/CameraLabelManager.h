#pragma once
// The multiline text of a thermal unit's marking, linked under "WL_TERMALUNIT_NOTE", standing
// above the unit in the user's coordinate system, clear of its outline by the option's gap.

#include "core/labels/MTextManager.h"

namespace wl::plan {

class CCameraLabelManager : public CMTextManager {
public:
    CString GetLableKey() override { return L"WL_TERMALUNIT_NOTE"; }
    CString GetLableClass() override { return L"MTEXT"; }
    int GetLableType() override { return 2; }
    AcGePoint3d GetAdditionalPoint(CKestObject* object) override;
    // Null without a "name" or a drawing session.
    AcDbMText* CreateMText(CKestObject* object, CoreMap& map) override;
    bool UpdateMText(CKestObject* object, CoreMap& map, LabelInfo& newInfo, LabelInfo& oldInfo,
                     AcDbMText* text) override;

    // Where the label of the unit stands; the origin without a unit.
    static AcGePoint2d LabelPoint(const CKestObject* object);
};

}  // namespace wl::plan
