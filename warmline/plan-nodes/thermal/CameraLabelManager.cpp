/*
 * Writes a unit's marking as text and works out where it stands. Creating and updating both pass
 * through Marking first, then use the same point, scale and text options, so an updated label is
 * given the place a new one would get.
 */
#include "warmline/plan-nodes/thermal/CameraLabelManager.h"

#include <cmath>

#include "core/params/CoreMapAccess.h"
#include "options/records/MTextOptItem.h"
#include "plinth/common/PointTransforms.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/thermal/Camera.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"thermal-unit-opt";

const CMTextOptItem& TextOptions() {
    return OptionValue<CMTextOptItem>(kOptions, L"thermal-unit-note-text-opt");
}

// Millimetres from the insertion point to the outline's farthest point.
double HalfSize(const CameraInfo& info) {
    // Half the diagonal is clear of a rectangle at whatever angle the block is turned: sides of
    // 3000 and 4000 give 2500.
    if (info.GetForma() == CameraType::kRound) return info.GetRadius();
    return std::hypot(info.GetLength(), info.GetWidth()) / 2.0;
}

// What names the label's text, or false when there is nothing to label with.
bool Marking(CKestObject* object, const CoreMap& map, CString& name) {
    // The session is tested here so that the callers can use CurrentDraft() directly once this has
    // returned true.
    return object != nullptr && CurrentDraft() != nullptr && GetDataFromCoreMap(map, L"name", name);
}

}  // namespace

AcGePoint2d CCameraLabelManager::LabelPoint(const CKestObject* object) {
    // A null object and an object of another kind both fail the cast and get the origin.
    const auto* unit = dynamic_cast<const CCamera*>(object);
    if (unit == nullptr) return AcGePoint2d::kOrigin;
    const CWLDraft* draft = CurrentDraft();
    // Half the text height keeps the text's middle clear of the outline.
    const double lift = draft != nullptr
                            ? draft->MetersToDrawing(TextOptions().height / 2.0 +
                                                     HalfSize(unit->GetInfo()) / 1000.0)
                            : 0.0;
    // The option's offset is added as it is, while the lift has been converted from metres.
    // Without a session the lift is zero and the offset alone raises the label.
    const double offset = OptionValue<double>(kOptions, L"thermal-unit-note-offset");
    // Above means along the user's Y axis, so the shift is made in user coordinates and the result
    // turned back. Adding to the world's Y would set the label aslant in a rotated system.
    AcGePoint2d point = cmnCommonFuncs::wcsToUcs(unit->GetInsertPosition());
    point.y += offset + lift;
    return cmnCommonFuncs::ucsToWcs(point);
}

AcGePoint3d CCameraLabelManager::GetAdditionalPoint(CKestObject* object) {
    if (object == nullptr) return AcGePoint3d::kOrigin;
    const AcGePoint2d position = object->GetInsertPosition();
    return AcGePoint3d(position.x, position.y, 0.0);
}

AcDbMText* CCameraLabelManager::CreateMText(CKestObject* object, CoreMap& map) {
    CString name;
    if (!Marking(object, map, name)) return nullptr;
    return CreateDefaultMText(name, LabelPoint(object), CurrentDraft()->GetScale(), TextOptions());
}

bool CCameraLabelManager::UpdateMText(CKestObject* object, CoreMap& map, LabelInfo&, LabelInfo&,
                                      AcDbMText* text) {
    CString name;
    // The two label infos are not read: the text comes from the map and the place from the unit as
    // it is now.
    if (text == nullptr || !Marking(object, map, name)) return false;
    return UpdateDefaultMText(text, name, LabelPoint(object), CurrentDraft()->GetScale(),
                              TextOptions());
}

}  // namespace wl::plan
