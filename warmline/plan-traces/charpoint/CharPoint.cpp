#include "warmline/plan-traces/charpoint/CharPoint.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/coords/CoordSystem.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/charpoint/CharPntFillers.h"
#include "warmline/plan-traces/pattern/PlanMark.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"char-point-opt";

const PointKind kCharPointKind{
    {kinds::kCharPoint, CKestObject::eXData | CKestObject::eGrafix | CKestObject::eLabel, 7000,
     L"ХТ на плане"},
    L"\nНе удалось создать ХТ!",
    L"point",
    L"angle",
    L"block",
    true,
    MoveAngle::AlongLine,
};

// The position and the values after it are taken even when a later key is missing.
bool TakeGraphics(const CoreMap& map, CharPointInfo& info) {
    CWLDraft* draft = CurrentDraft();
    AcGePoint2d position;
    if (draft == nullptr || !GetDataFromCoreMap(map, L"point", position)) return false;
    info.SetPos(kest::cad::ToKest(position));
    CCoordSystem coords;
    draft->GetCoordSystem(coords);
    info.SetCoord(kest::cad::ToKest(coords.DrawingToCoord(position)));
    double angle = 0.0;
    if (!GetDataFromCoreMap(map, L"angle", angle)) return false;
    info.SetAngle(angle);
    CString block;
    if (!GetDataFromCoreMap(map, L"block", block)) return false;
    info.SetBlockName(block);
    return info.AddToModel(draft->GetTraceModel());
}

}  // namespace

struct CCharPoint::Data {
    explicit Data(const CCharPoint& point, const CharPointInfo& record = {})
        : info(record), properties(point), tree(point) {}

    CharPointInfo info;
    CCharPntPropFiller properties;
    CCharPntTreeItemFiller tree;
};

const PointKind& CCharPoint::Kind() { return kCharPointKind; }
int CCharPoint::GetCode() { return kCharPointKind.stored.code; }

CCharPoint::CCharPoint() : m_data(std::make_unique<Data>(*this)) {}

CCharPoint::CCharPoint(const AcDbObjectId& id)
    : CKestObject(id), m_data(std::make_unique<Data>(*this)) {}

CCharPoint::CCharPoint(const CharPointInfo& info) : m_data(std::make_unique<Data>(*this, info)) {}

CCharPoint::CCharPoint(const CCharPoint& other)
    : CKestObject(other),
      CObjPropBinder(other),
      m_data(std::make_unique<Data>(*this, other.GetInfo())) {}

CCharPoint& CCharPoint::operator=(const CCharPoint& other) {
    CKestObject::operator=(other);
    m_data->info = other.GetInfo();
    return *this;
}

CCharPoint::~CCharPoint() = default;

int CCharPoint::GetObjectCode() const { return GetCode(); }
const CString& CCharPoint::GetXDataMark() const { return PlanMark(); }
int CCharPoint::GetDataType() const { return kCharPointKind.dataType; }
CString CCharPoint::XDataKey() const { return kCharPointKind.stored.key; }
int CCharPoint::Tag() const { return kCharPointKind.tag; }
CString CCharPoint::BlockName() const { return m_data->info.GetBlockName(); }

CString CCharPoint::GetTemplatePath() const {
    return ProjectConfigFile(OptionValue<CString>(kOptions, L"CharPointTemplatePath"));
}

const CEntOptItem& CCharPoint::GetDefOptions() const {
    return OptionValue<CEntOptItem>(kOptions, L"char-point-entity-opt");
}

void CCharPoint::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    const CharPointInfo& info = m_data->info;
    switch (part) {
        case eXData:
            SetDataToCoreMap(map, L"ordinate", CString(info.GetOrdinateText()));
            SetDataToCoreMap(map, L"ins-type", info.GetInsType());
            break;
        case eGrafix:
            SetDataToCoreMap(map, L"point", kest::cad::ToAcGe(info.GetPos()));
            SetDataToCoreMap(map, L"angle", info.GetAngle());
            SetDataToCoreMap(map, L"block", CString(info.GetBlockName()));
            break;
        case eLabel:
            SetDataToCoreMap(map, L"name", CString(info.GetName()));
            break;
        default:
            break;
    }
}

bool CCharPoint::Map2Data(const CoreMap& map, DataType part) {
    CharPointInfo& info = m_data->info;
    CString text;
    int number = 0;
    switch (part) {
        case eXData:
            if (!GetDataFromCoreMap(map, L"ordinate", text)) return false;
            info.SetOrdinateText(text);
            if (!GetDataFromCoreMap(map, L"ins-type", number)) return false;
            info.SetInsType(number);
            return true;
        case eGrafix:
            return TakeGraphics(map, info);
        case eLabel:
            if (!GetDataFromCoreMap(map, L"name", text)) return false;
            info.SetName(text);
            return true;
        default:
            return true;
    }
}

IPropFiller* CCharPoint::GetPropFiller() { return &m_data->properties; }
ITreeFiller* CCharPoint::GetTreeFiller() { return &m_data->tree; }

bool CCharPoint::IsObjectOnLine(const geometry::polyline2d& line) const {
    return CKestObject::IsObjectOnLine(line);
}

const CharPointInfo& CCharPoint::GetInfo() const { return m_data->info; }
void CCharPoint::SetInfo(const CharPointInfo& info) { m_data->info = info; }

}  // namespace wl::plan
