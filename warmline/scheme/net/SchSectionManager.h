#pragma once
// The section mark of a diagram net: a section mark entity at the middle of the axis with the
// fragment's section number, turned along the axis or against it, its inner shelves half a
// pipe-line spacing beyond the outermost pipe line on either side.

#include "core/labels/TextManager.h"

namespace wl::scheme {

class CSchNet;

class CSchSectionManager : public CTextManager {
public:
    CString GetLableKey() override { return L"WL_SCH_TRACE_SECTION"; }
    CString GetLableClass() override { return L"KESTSECTION"; }
    int GetLableType() override { return 3; }

    // The mark's content is the net's: nothing is read back.
    bool LoadText(CKestObject*, CoreMap&, AcDbText*, LabelInfo&) override { return true; }
    AcDbText* CreateText(CKestObject* object, CoreMap& map) override;
    // Base point, number and rotation; the shelves and the options stay.
    bool UpdateText(CKestObject* object, CoreMap& map, LabelInfo& newInfo, LabelInfo& oldInfo,
                    AcDbText* text) override;
};

}  // namespace wl::scheme
