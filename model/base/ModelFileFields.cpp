#include "model/base/ModelFileFields.h"

#include "model/base/BaseModelArchiver.h"
#include "model/base/FileText.h"

namespace wl::BaseModel::modelfile {

namespace {

using A = CBaseModelArchiver;
using I = CConsumerInfo;

template <auto Get, auto Set>
constexpr InfoField Integer(const wchar_t* tag) {
    return {tag, false, [](const I& info) { return file::IntText((info.*Get)()); },
            [](I& info, const CString& text) { (info.*Set)(file::ReadInt(text)); }};
}

template <auto Get, auto Set>
constexpr InfoField Number(const wchar_t* tag) {
    return {tag, false, [](const I& info) { return file::NumberText((info.*Get)()); },
            [](I& info, const CString& text) { (info.*Set)(file::ReadReal(text)); }};
}

const InfoField kInfoFields[] = {
    Integer<&I::GetYear, &I::SetYear>(A::m_sYear),
    {A::m_sProjectType, false, [](const I& info) { return CString(info.GetBuildingProject()); },
     [](I& info, const CString& text) { info.SetBuildingProject(text); }},
    Integer<&I::GetFloors, &I::SetFloors>(A::m_sFloors),
    Number<&I::GetSquare, &I::SetSquare>(A::m_sSquare),
    Integer<&I::GetUsers, &I::SetUsers>(A::m_sUsers),
    Integer<&I::GetDevices, &I::SetDevices>(A::m_sDevices),
    {A::m_sType, true, [](const I& info) { return CString(info.GetType()); },
     [](I& info, const CString& text) { info.SetType(text.str()); }},
    Number<&I::GetK1, &I::SetK1>(A::m_sK1),
    Number<&I::GetK2, &I::SetK2>(A::m_sK2),
    Number<&I::GetQo, &I::SetQo>(A::m_sQo),
    Number<&I::GetQTOTum, &I::SetQTOTum>(A::m_sQTotUm),
    Number<&I::GetQHum, &I::SetQHum>(A::m_sQHUm),
    Number<&I::GetQTOTu, &I::SetQTOTu>(A::m_sQTotU),
    Number<&I::GetQHu, &I::SetQHu>(A::m_sQHU),
    Number<&I::GetQTOThru, &I::SetQTOThru>(A::m_sQTotHRu),
    Number<&I::GetQHhru, &I::SetQHhru>(A::m_sQHhru),
    Number<&I::GetQTOTo, &I::SetQTOTo>(A::m_sQTotO),
    Number<&I::GetQTOTohr, &I::SetQTOTohr>(A::m_sQTotOhr),
    Number<&I::GetQCoHo, &I::SetQCoHo>(A::m_sQCOho),
    Number<&I::GetQCohrHohr, &I::SetQCohrHohr>(A::m_sQCohrHohr),
};

constexpr LoadField kRequiredLoadFields[] = {
    {A::m_sHeat, &SystemProp::m_HeatLoad},
    {A::m_sHot, &SystemProp::m_HotWaterLoad},
    {A::m_sVent, &SystemProp::m_VentLoad},
    {A::m_sTech, &SystemProp::m_TechLoad},
    {A::m_sHotDischarge, &SystemProp::m_HotWaterDischarge},
    {A::m_sDeltaP, &SystemProp::m_DeltaP},
    {A::m_sPressure, &SystemProp::m_Pressure},
    {A::m_sSpeed, &SystemProp::m_Speed},
};

constexpr LoadField kLaterLoadFields[] = {
    {A::m_sHeatDischarge, &SystemProp::m_HeatDischarge},
    {A::m_sVentDischarge, &SystemProp::m_VentDischarge},
    {A::m_sTechDischarge, &SystemProp::m_TechDischarge},
    {A::m_sTKalorifer, &SystemProp::m_TKalorifer},
    {A::m_sTColdWater, &SystemProp::m_TColdWater},
};

}  // namespace

std::span<const InfoField> InfoFields() { return kInfoFields; }

std::span<const LoadField> RequiredLoadFields() { return kRequiredLoadFields; }

std::span<const LoadField> LaterLoadFields() { return kLaterLoadFields; }

}  // namespace wl::BaseModel::modelfile
