// The profile's entries of the graphic core's parameter map, part by part.

#include "core/params/AttProperties.h"
#include "core/params/CoreMapAccess.h"
#include "profile/view/ProfView.h"
#include "profile/view/ProfViewTexts.h"

namespace {

// The least length, height or scale that is accepted when read; it also keeps zero scales from the
// map out of later divisions.
constexpr double kSmallest = 1e-6;
constexpr int kShownAttribute =
    AttProperties::kVisible | AttProperties::kLockPosition | AttProperties::kUpdate;
// Without the visible bit, which TakeAttributes reads back to restore the show flags.
constexpr int kHiddenAttribute = AttProperties::kLockPosition | AttProperties::kUpdate;

void PutAttribute(CoreMap& map, const CString& tag, const CString& text,
                  const CTextOptItem& options, bool shown) {
    SetDataToCoreMap(map, tag, text);
    map[tag].SetAttParam(AttProperties(options, shown ? kShownAttribute : kHiddenAttribute));
}

// A real that must be positive: the raw value is kept even when it is refused.
bool TakePositive(const CoreMap& map, const CString& key, double& value) {
    return GetDataFromCoreMap(map, key, value) && value >= kSmallest;
}

bool TakeFlag(const CoreMap& map, const CString& key) {
    // A missing entry leaves the 1, so the rule and the horizon are shown unless the map says
    // otherwise.
    int value = 1;
    GetDataFromCoreMap(map, key, value);
    return value != 0;
}

}  // namespace

void CProfView::Data2Map(CoreMap& map, DataType part) const {
    // Old entries never mix with the new ones; parts asked for together are then gathered in the
    // same map.
    map.clear();
    if ((part & eGrafix) != 0) SetDataToCoreMap(map, L"nafig", 0);
    if ((part & eParam) != 0) PutParameters(map);
    if ((part & eXData) != 0) PutXData(map);
    if ((part & eAttr) != 0) PutAttributes(map);
}

// Stops at the first part that fails. Nothing is rolled back, so values read before the failure
// stay in the view.
bool CProfView::Map2Data(const CoreMap& map, DataType part) {
    if ((part & eParam) != 0 && !TakeParameters(map)) return false;
    if ((part & eXData) != 0 && !TakeXData(map)) return false;
    if ((part & eAttr) != 0 && !TakeAttributes(map)) return false;
    return true;
}

void CProfView::PutParameters(CoreMap& map) const {
    // Length times scale times 1000 gives drawing units: 300 at 0.002 is 600. TakeParameters does
    // the reverse, so the two must change together.
    SetDataToCoreMap(map, profOpt.lengthParamName, profInfo.length * profInfo.horScale * 1000.0);
    SetDataToCoreMap(map, profOpt.heightParamName,
                     (profInfo.maxMark - profInfo.horizon) * profInfo.vertScale * 1000.0);
    SetDataToCoreMap(map, profOpt.scaleOffsetParamName, profOpt.scaleTextHorOffset);
}

void CProfView::PutXData(CoreMap& map) const {
    SetDataToCoreMap(map, L"HOR_SCALE", profInfo.horScale);
    SetDataToCoreMap(map, L"VERT_SCALE", profInfo.vertScale);
    SetDataToCoreMap(map, L"HORIZON", profInfo.horizon);
    SetDataToCoreMap(map, L"PATH_VERTEX", profile_texts::FormatReals(profInfo.pathPntDist));
    SetDataToCoreMap(map, L"ANGLE_VEC", profile_texts::FormatReals(profInfo.angleVec));
    // Stored as a point; the ordinate direction is left out because TakeXData derives it from this
    // one.
    SetDataToCoreMap(map, L"BASE_LINE_VEC",
                     AcGePoint2d(profInfo.baseLineVec.x, profInfo.baseLineVec.y));
    SetDataToCoreMap(map, L"GUID", profInfo.guid);
    // Empty data write no entry, and a reader that finds none keeps what it already has.
    if (!profInfo.addData.empty())
        SetDataToCoreMap(map, L"ADD_DATA", profile_texts::FormatAddData(profInfo.addData));
    if (!profInfo.picketLengths.empty())
        SetDataToCoreMap(map, L"PICKETS", profile_texts::FormatPickets(profInfo));
    SetDataToCoreMap(map, L"SHOW_RULE", profInfo.showRule ? 1 : 0);
    SetDataToCoreMap(map, L"SHOW_HORIZON", profInfo.showHorizon ? 1 : 0);
}

void CProfView::PutAttributes(CoreMap& map) const {
    // Both scale attributes follow the one showScale flag, so reading either would be enough to
    // restore it.
    PutAttribute(map, profOpt.horScaleTag,
                 profOpt.horScalePrefix + profInfo.GetScaleStr(profInfo.horScale),
                 profOpt.headScaleTextOpt, profInfo.showScale);
    PutAttribute(map, profOpt.vertScaleTag,
                 profOpt.vertScalePrefix + profInfo.GetScaleStr(profInfo.vertScale),
                 profOpt.headScaleTextOpt, profInfo.showScale);
    PutAttribute(map, profOpt.nameTag, profInfo.name, profOpt.profHeadTextOpt, profInfo.showName);
}

bool CProfView::TakeParameters(const CoreMap& map) {
    if (!TakePositive(map, profOpt.lengthParamName, profInfo.length)) return false;
    // The raw size was read straight into the member and is converted in place, with the scale the
    // view holds at this moment: 700 / 0.002 / 1000 = 350.
    profInfo.length = profInfo.length / profInfo.horScale / 1000.0;
    if (!TakePositive(map, profOpt.heightParamName, profInfo.maxMark)) return false;
    // The horizon is added last because the frame's height is measured from it: 100 / 0.02 / 1000
    // + 100 = 105.
    profInfo.maxMark = profInfo.maxMark / profInfo.vertScale / 1000.0 + profInfo.horizon;
    // The offset has no lower limit, unlike the two sizes.
    return GetDataFromCoreMap(map, profOpt.scaleOffsetParamName, profOpt.scaleTextHorOffset);
}

bool CProfView::TakeXData(const CoreMap& map) {
    if (!GetDataFromCoreMap(map, L"HORIZON", profInfo.horizon)) return false;
    if (!TakePositive(map, L"VERT_SCALE", profInfo.vertScale)) return false;
    if (!TakePositive(map, L"HOR_SCALE", profInfo.horScale)) return false;
    CString text;
    // ReadReals appends, so without clearing, the new distances would follow the old ones.
    profInfo.pathPntDist.clear();
    if (!GetDataFromCoreMap(map, L"PATH_VERTEX", text) ||
        !profile_texts::ReadReals(text, profInfo.pathPntDist, true))
        return false;
    if (!GetDataFromCoreMap(map, L"ANGLE_VEC", text)) return false;
    profInfo.angleVec.clear();
    // The result can be ignored: ReadReals fails only on a negative value when told to refuse it,
    // and angles may be negative.
    profile_texts::ReadReals(text, profInfo.angleVec, false);
    AcGePoint2d baseLine;
    if (GetDataFromCoreMap(map, L"BASE_LINE_VEC", baseLine)) {
        profInfo.baseLineVec = AcGeVector2d(baseLine.x, baseLine.y);
        // A quarter turn counter-clockwise: (1, 0) gives (0, 1). Both directions change together
        // or, without the entry, not at all.
        profInfo.ordinateVec = AcGeVector2d(-baseLine.y, baseLine.x);
    }
    if (!GetDataFromCoreMap(map, L"GUID", profInfo.guid)) return false;
    if (GetDataFromCoreMap(map, L"ADD_DATA", text))
        profile_texts::ReadAddData(text, profInfo.addData);
    // A missing entry is accepted, but one that is present and cannot be read fails the whole
    // part.
    if (GetDataFromCoreMap(map, L"PICKETS", text) && !profile_texts::ReadPickets(text, profInfo))
        return false;
    profInfo.showRule = TakeFlag(map, L"SHOW_RULE");
    profInfo.showHorizon = TakeFlag(map, L"SHOW_HORIZON");
    return true;
}

bool CProfView::TakeAttributes(const CoreMap& map) {
    // Looked up with find because the map is const and an absent attribute must be told apart from
    // a hidden one.
    const auto horScale = map.find(profOpt.horScaleTag);
    if (horScale == map.end()) return false;
    profInfo.showScale = horScale->second.GetAttParam().IsVisible();
    const auto name = map.find(profOpt.nameTag);
    if (name == map.end()) return false;
    // The name needs its attribute even when hidden: the text is taken whatever the visibility.
    profInfo.showName = name->second.GetAttParam().IsVisible();
    profInfo.name = name->second.GetStr();
    return true;
}
