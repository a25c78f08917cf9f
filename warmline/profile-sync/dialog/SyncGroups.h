#pragma once
// The groups of the synchronisation dialog's trees: their names and icons, the records of a
// model each group lists, and the drawing object of either side that shows a record's
// properties. The trace segments' group is the root "Трасса"; the nine record groups follow
// it in the trees' order.

#include <functional>
#include <memory>
#include <span>

#include "geometry/core/Point2d.h"
#include "platform/base/strings/CString.h"
#include "warmline/navigator/ItemKinds.h"

namespace wl {

class CObjPropBinder;
class CPlanModel;

inline constexpr const wchar_t* kSyncRootGroup = L"Трасса";
inline constexpr const wchar_t* kSyncSegmentItem = L"Участок трассы";

// A record's item text and address.
using AddRecordItem = std::function<void(const CString& text, void* record)>;
// A temporary object of a side's class made from a record's copy.
using MakeRecordObject = std::unique_ptr<CObjPropBinder> (*)(const void* record);

struct SyncRecordGroup {
    const wchar_t* name;
    void (*records)(CPlanModel& model, const AddRecordItem& add);
    kest::geometry::CPoint2d (*position)(const void* record);
    MakeRecordObject planObject;
    MakeRecordObject profileObject;
};

// The nine record groups in the trees' order.
std::span<const SyncRecordGroup> SyncRecordGroups();
// The group icons in the order a tree loads them.
std::span<const ItemKind> SyncGroupIcons();
// The object of the group's class on the model side (profile false) or the profile side;
// null for a group without one. The root's record is a route segment.
std::unique_ptr<CObjPropBinder> MakeGroupObject(const CString& group, const void* record,
                                                bool profile);

}  // namespace wl
