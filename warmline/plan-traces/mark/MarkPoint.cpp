/*
 * Carries an elevation mark between its record and the stored parts of its entity, and picks the
 * options that decide its look. The type in the record chooses both the block name and the entity
 * options, so the two switch together when the type changes. Data2Map and Map2Data mirror each
 * other key by key, one part at a time, so a key renamed in one has to be renamed in the other.
 */
#include "warmline/plan-traces/mark/MarkPoint.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/mark/MarkFillers.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PointObjectImpl.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"mark-opt";

// The keys "mark" and "angle" are the ones Data2Map and Map2Data use for the graphics part and
// must match them.
const PointKind kMarkKind{
    {kinds::kMarkPoint, CKestObject::eXData | CKestObject::eGrafix, 7000, L"Отметка"},
    L"\nНе удалось создать отметку!",
    L"mark",
    L"angle",
    // The block follows the type; the driver swaps it, nothing reads its name back.
    nullptr,
    true,
    MoveAngle::KeepSide,
};

bool IsProject(const dtm::CGroundMark& info) { return info.GetType() == dtm::CGroundMark::Project; }

}  // namespace

const PointKind& CMarkPoint::Kind() { return kMarkKind; }

CString CMarkPoint::BlockName() const {
    return OptionValue<CString>(kOptions,
                                IsProject(GetInfo()) ? L"MarkRedBlockName" : L"MarkBlackBlockName");
}

CString CMarkPoint::GetTemplatePath() const {
    return ProjectConfigFile(OptionValue<CString>(kOptions, L"MarkTemplatePath"));
}

const CEntOptItem& CMarkPoint::GetDefOptions() const {
    return OptionValue<CEntOptItem>(
        kOptions, IsProject(GetInfo()) ? L"red-mark-ent-opt" : L"black-mark-ent-opt");
}

void CMarkPoint::Data2Map(CoreMap& map, DataType part) const {
    // Whatever the caller had in the map goes, so it ends up with the asked part alone, or empty
    // for a part not handled here.
    map.clear();
    const dtm::CGroundMark& info = GetInfo();
    switch (part) {
        case eXData:
            SetDataToCoreMap(map, L"group", info.GetSurface());
            SetDataToCoreMap(map, L"type", static_cast<int>(info.GetType()));
            break;
        case eGrafix:
            SetDataToCoreMap(map, L"mark", info.As3d());
            SetDataToCoreMap(map, L"angle", m_angle);
            break;
        default:
            break;
    }
}

// A missing key stops the read; what came before it is kept.
bool CMarkPoint::Map2Data(const CoreMap& map, DataType part) {
    dtm::CGroundMark& info = Info();
    switch (part) {
        case eXData: {
            CString group;
            if (!GetDataFromCoreMap(map, L"group", group)) return false;
            info.SetSurface(group);
            int type = 0;
            if (!GetDataFromCoreMap(map, L"type", type)) return false;
            // Any number but the project one reads as natural, so a stray stored value does not
            // become an invalid type.
            info.SetType(type == dtm::CGroundMark::Project ? dtm::CGroundMark::Project
                                                           : dtm::CGroundMark::Natural);
            return true;
        }
        case eGrafix: {
            AcGePoint3d mark;
            if (!GetDataFromCoreMap(map, L"mark", mark)) return false;
            // The point's Z is the level: (100, 200, 35.5) gives the place (100, 200) and the
            // level 35.5.
            info.SetPos(AcGePoint2d(mark.x, mark.y));
            info.SetMark(mark.z);
            return GetDataFromCoreMap(map, L"angle", m_angle);
        }
        default:
            return true;
    }
}

double CMarkPoint::GetAngle() const { return m_angle; }
void CMarkPoint::SetAngle(double angle) { m_angle = angle; }

template class CPointObject<CMarkPoint, dtm::CGroundMark, CMarkPointPropFiller,
                            CMarkPointTreeItemFiller>;

}  // namespace wl::plan
