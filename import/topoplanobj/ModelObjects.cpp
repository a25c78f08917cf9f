#include "import/topoplanobj/ModelObjects.h"

#include "platform/db/filing/DxfGroupReader.h"

ACRX_DXF_DEFINE_MEMBERS(topo::model::model_object, AcDbEntity, AcDb::kDHL_CURRENT,
                        AcDb::kMReleaseCurrent, 0, IGG_MODEL_OBJECT, TopoplanObj)
ACRX_DXF_DEFINE_MEMBERS(topo::model::point_object, topo::model::model_object, AcDb::kDHL_CURRENT,
                        AcDb::kMReleaseCurrent, 0, IGG_POINT_OBJECT, TopoplanObj)
ACRX_DXF_DEFINE_MEMBERS(topo::model::line_object, topo::model::model_object, AcDb::kDHL_CURRENT,
                        AcDb::kMReleaseCurrent, 0, IGG_LINE_OBJECT, TopoplanObj)
ACRX_DXF_DEFINE_MEMBERS(topo::model::area_object, topo::model::model_object, AcDb::kDHL_CURRENT,
                        AcDb::kMReleaseCurrent, 0, IGG_AREA_OBJECT, TopoplanObj)
ACRX_DXF_DEFINE_MEMBERS(topo::model::vector_object, topo::model::model_object, AcDb::kDHL_CURRENT,
                        AcDb::kMReleaseCurrent, 0, IGG_VECTOR_OBJECT, TopoplanObj)

namespace topo::model {
namespace {

constexpr Adesk::Int16 kClassVersion = 1;
constexpr const wchar_t* kSubclass = L"IGG_TopoObject";

constexpr AcDb::DxfCode Code(int code) { return static_cast<AcDb::DxfCode>(code); }

// The groups of a property list: its count, then each name and value.
struct ListCodes {
    int count;
    int name;
    int value;
};
constexpr ListCodes kMainCodes{92, 301, 302};
constexpr ListCodes kVariableCodes{93, 303, 304};

void WriteList(AcDbDxfFiler* filer, const ListCodes& codes, const topo::data::property_list& list) {
    filer->writeInt32(Code(codes.count), static_cast<Adesk::Int32>(list.size()));
    for (const auto& [name, value] : list) {
        filer->writeString(Code(codes.name), name.GetString());
        filer->writeString(Code(codes.value), value.GetString());
    }
}

bool TakeListItem(const resbuf& item, const ListCodes& codes, topo::data::property_list& list) {
    if (item.restype == codes.name) {
        list.emplace_back(item.resval.rstring, CString());
        return true;
    }
    if (item.restype == codes.value && !list.empty()) {
        list.back().second = item.resval.rstring;
        return true;
    }
    return item.restype == codes.count;
}

void WriteList(AcDbDwgFiler* filer, const topo::data::property_list& list) {
    filer->writeInt32(static_cast<Adesk::Int32>(list.size()));
    for (const auto& [name, value] : list) {
        filer->writeString(name.GetString());
        filer->writeString(value.GetString());
    }
}

CString ReadText(AcDbDwgFiler* filer) {
    AcString text;
    filer->readString(text);
    return CString(text.kwszPtr());
}

void ReadList(AcDbDwgFiler* filer, topo::data::property_list& list) {
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    list.clear();
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        CString name = ReadText(filer);
        list.emplace_back(std::move(name), ReadText(filer));
    }
}

}  // namespace

const topo::data::semantic_data* model_object::semantics() const {
    return m_semantics ? &*m_semantics : nullptr;
}

Acad::ErrorStatus model_object::set_semantics(const topo::data::semantic_data& semantics) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_semantics = semantics;
    return Acad::eOk;
}

std::optional<imp::Contours> model_object::metric_contours() const { return std::nullopt; }

void model_object::set_metric_contours(const std::optional<imp::Contours>&) {}

Acad::ErrorStatus model_object::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
    filer->writeInt16(kClassVersion);
    const std::optional<imp::Contours> contours = metric_contours();
    filer->writeBool(contours.has_value());
    if (contours) {
        filer->writeInt32(static_cast<Adesk::Int32>(contours->size()));
        for (const auto& contour : *contours) {
            filer->writeInt32(static_cast<Adesk::Int32>(contour.size()));
            for (const AcGePoint3d& point : contour) filer->writePoint3d(point);
        }
    }
    filer->writeBool(m_semantics.has_value());
    if (m_semantics) {
        filer->writeString(m_semantics->code.GetString());
        WriteList(filer, m_semantics->main);
        WriteList(filer, m_semantics->variable);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus model_object::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
    Adesk::Int16 version = 0;
    filer->readInt16(&version);
    if (version < 1 || version > kClassVersion) return Acad::eInvalidInput;
    bool present = false;
    filer->readBool(&present);
    std::optional<imp::Contours> contours;
    if (present) {
        contours.emplace();
        Adesk::Int32 count = 0;
        filer->readInt32(&count);
        for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
            Adesk::Int32 points = 0;
            filer->readInt32(&points);
            auto& contour = contours->emplace_back();
            for (Adesk::Int32 j = 0; j < points && filer->filerStatus() == Acad::eOk; ++j)
                filer->readPoint3d(&contour.emplace_back());
        }
    }
    set_metric_contours(contours);
    filer->readBool(&present);
    m_semantics.reset();
    if (present) {
        topo::data::semantic_data& semantics = m_semantics.emplace();
        semantics.code = ReadText(filer);
        ReadList(filer, semantics.main);
        ReadList(filer, semantics.variable);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus model_object::dxfOutFields(AcDbDxfFiler* filer) const {
    if (const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, kSubclass);
    filer->writeInt16(Code(70), kClassVersion);
    const std::optional<imp::Contours> contours = metric_contours();
    filer->writeInt16(Code(280), contours ? 1 : 0);
    if (contours) {
        filer->writeInt32(Code(90), static_cast<Adesk::Int32>(contours->size()));
        for (const auto& contour : *contours) {
            filer->writeInt32(Code(91), static_cast<Adesk::Int32>(contour.size()));
            for (const AcGePoint3d& point : contour) filer->writePoint3d(Code(10), point);
        }
    }
    filer->writeInt16(Code(281), m_semantics ? 1 : 0);
    if (m_semantics) {
        filer->writeString(Code(300), m_semantics->code.GetString());
        WriteList(filer, kMainCodes, m_semantics->main);
        WriteList(filer, kVariableCodes, m_semantics->variable);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus model_object::dxfInFields(AcDbDxfFiler* filer) {
    if (const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
    std::optional<imp::Contours> contours;
    std::optional<topo::data::semantic_data> semantics;
    const Acad::ErrorStatus es = platform::db::ReadVersionedSubclass(
        filer, kSubclass, kClassVersion, [&](const resbuf& item) {
            if (item.restype == 280 && item.resval.rint != 0) contours.emplace();
            if (item.restype == 91 && contours) contours->emplace_back();
            if (item.restype == 10 && contours && !contours->empty())
                contours->back().push_back(platform::db::PointOf(item));
            if (item.restype == 281 && item.resval.rint != 0) semantics.emplace();
            if (!semantics) return;
            if (item.restype == 300) semantics->code = item.resval.rstring;
            if (!TakeListItem(item, kMainCodes, semantics->main))
                TakeListItem(item, kVariableCodes, semantics->variable);
        });
    if (es != Acad::eOk) return es;
    set_metric_contours(contours);
    m_semantics = std::move(semantics);
    return Acad::eOk;
}

}  // namespace topo::model
