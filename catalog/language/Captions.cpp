/*
 * Owns the caption strings and fills them from one table of texts. A table row ties a caption
 * variable to its English and Russian text and, for a few captions, to a different text used at
 * start-up. A lambda run during static initialisation writes the start-up texts, and
 * InitTolmarchLanguage later overwrites the captions in the chosen language. The strings are
 * shared globals changed without a lock, so the language should be switched while no other thread
 * reads them. The order of definitions matters: strings, table, start-up pass.
 */
#include "catalog/language/Captions.h"

#include <iterator>

namespace kest::devices {

// clang-format off
CString
    sGostCaption,
    sExternalDiameterCaption,
    sInternalDiameterCaption,
    sWallThicknessCaption,
    sLengthCaption,
    sMassCaption,
    sMaterialCaption,
    sStrengthClassCaption,
    sWorkingPressureCaption,
    sClimaticPerformanceCaption,
    sOutsideCoatingCaption,
    sInsideCoatingCaption,
    sConnectionCaption,
    sAngleCaption,
    sRadiusCaption,
    sTangentCaption,
    sWorkingConditionsCoefCaption,
    sAxisDisplacementCaption,
    sDeviceMarkCaption,
    sCarrierDiamCaption,
    sCaseDiamCaption,
    sAdditionalPipesCaption,
    sRecommendedStepCaption,
    sIntertrumpetWidthCaption,
    sReinforcementCaption,
    sSegmentNumberCaption,
    sConnectionMethodCaption,
    sSliderSupportNumberCaption,
    sSliderSupportMaterialCaption,
    sSliderSupportLengthCaption,
    sSliderSupportWidthCaption,
    sRollerSupportNumberCaption,
    sRollerDiamCaption,
    sRollerMaterialCaption,
    sDeviceTypeCaption,
    sEndSealCaption,
    sEndSealProtectorCaption,
    sOtherDeviceCaption,
    sThicknessCaption,
    sDetachableCaption,
    sMountMethodCaption,
    sSealCaption,
    sHeightCaption,
    sTypeCaption,
    sApplyCaption,
    sWidthCaption,
    sHeigthCaption,
    sVolumeCaption,
    sCountInComplCaption,
    sExpBearCapacityCaption,
    sBladeDiamCaption,
    sBladeDepthCaption,
    sClothMarkCaption,
    sClothMassCaption,
    sClothDensityCaption,
    sFramingMassCaption,
    sFramingDensityCaption,
    sMaterialMarkCaption,
    sMaterialDensityCaption,
    sConnectorsMarkCaption,
    sConnectorsCountCaption,
    sBasesWidthCaption,
    sAxisToTopCaption,
    sThickOverPipeCaption,
    sInnerRadiusCaption,
    sOuterRadiusCaption,
    sPinMarkCaption,
    sPinCountCaption,
    sNutMarkCaption,
    sNutCountCaption,
    sSpacerMarkCaption,
    sSpacerCountCaption,
    sFasteningDistAlongCaption,
    sFasteningDistAcrossCaption;
// clang-format on

namespace {

// A row holds no caption itself, just a reference to the global string and pointers to literals,
// so the table can be const while the captions change.
struct CaptionTexts {
    // A const row does not make the referenced string const, which is why the loops below can
    // assign through const CaptionTexts&.
    CString& caption;
    // Used when English is chosen and, where startUp is null, for the first fill as well. It is
    // assigned without a null test, so each row has to supply it.
    const wchar_t* english;
    // Assigned without a null test too. A further language added to Localization would get this
    // text until InitTolmarchLanguage handles it.
    const wchar_t* russian;
    // Lets a caption begin with other wording than its English text. sStrengthClassCaption starts
    // as "Strength Class" and becomes "Grades" once English is chosen; InitTolmarchLanguage does
    // not read this field, so it cannot bring the first text back.
    const wchar_t* startUp;  // null: the English text
};

// References to globals and pointers to literals make this table constant-initialised, so it is
// ready before the start-up lambda runs. A caption declared above but absent here would keep its
// default value and not follow the language. With two rows for one caption the later one would
// win; apart from that, the order of rows does not matter.
const CaptionTexts kCaptions[] = {
    {sGostCaption, L"Gost", L"Нормативный документ", nullptr},
    {sExternalDiameterCaption, L"External Diameter", L"Внешний диаметр", nullptr},
    {sInternalDiameterCaption, L"Internal Diameter", L"Номинальный диаметр", nullptr},
    {sWallThicknessCaption, L"Wall Thickness", L"Толщина стенки", nullptr},
    {sLengthCaption, L"Length", L"Длина", nullptr},
    {sMassCaption, L"Mass", L"Масса", nullptr},
    {sMaterialCaption, L"Material", L"Материал", nullptr},
    {sStrengthClassCaption, L"Grades", L"Класс прочности", L"Strength Class"},
    {sWorkingPressureCaption, L"Working Pressure", L"Рабочее давление", nullptr},
    {sClimaticPerformanceCaption, L"Climate modification", L"Климатическое исполнение",
     L"Climatic Perfomance"},
    {sOutsideCoatingCaption, L"Outside Coating", L"Наружное покрытие", L"Outdoor Coating"},
    {sInsideCoatingCaption, L"Inside Coating", L"Внутреннее покрытие", L"Inner Coating"},
    {sConnectionCaption, L"Connection", L"Способ соединения", L"Connection Method"},
    {sAngleCaption, L"Angle", L"Угол", nullptr},
    {sRadiusCaption, L"Radius", L"Радиус", nullptr},
    {sTangentCaption, L"Tangens", L"Тангенс", nullptr},
    {sWorkingConditionsCoefCaption, L"Working conditions coefficient",
     L"Коэффициент условий работы", nullptr},
    {sAxisDisplacementCaption, L"Axises displacement", L"Смещение осей", nullptr},
    {sDeviceMarkCaption, L"Device Marking", L"Марка изделия", nullptr},
    {sCarrierDiamCaption, L"Carrier diam", L"Диаметр робочей трубы", nullptr},
    {sCaseDiamCaption, L"Case diam", L"Диаметр футляра", nullptr},
    {sAdditionalPipesCaption, L"Compability with additional pipes",
     L"Совместимость с дополнительными трубами", nullptr},
    {sRecommendedStepCaption, L"Recommended step between devices", L"Рекомендованный шаг установки",
     nullptr},
    {sIntertrumpetWidthCaption, L"Intertrumpet space width",
     L"Толщина межтрубного пространства снизу", nullptr},
    {sReinforcementCaption, L"Reinforcement", L"Армирование", nullptr},
    {sSegmentNumberCaption, L"Segment number", L"Количество сегментов", nullptr},
    {sConnectionMethodCaption, L"Connection method", L"Способ соединения", nullptr},
    {sSliderSupportNumberCaption, L"Slider supports number", L"Количество опор скольжения",
     nullptr},
    {sSliderSupportMaterialCaption, L"Slider supports material", L"Материал опор скольжения",
     nullptr},
    {sSliderSupportLengthCaption, L"Slider supports length", L"Длина опоры скольжения", nullptr},
    {sSliderSupportWidthCaption, L"Slider support width", L"Ширина опоры скольжения", nullptr},
    {sRollerSupportNumberCaption, L"Roller supports number", L"Количество роликовых опор", nullptr},
    {sRollerDiamCaption, L"Roller diam", L"Диаметр ролика", nullptr},
    {sRollerMaterialCaption, L"Roller material", L"Материал ролика", nullptr},
    {sDeviceTypeCaption, L"Device type", L"Тип устройства", nullptr},
    {sEndSealCaption, L"End seal", L"Манжета", nullptr},
    {sEndSealProtectorCaption, L"End seal protector", L"Укрытие манжеты", nullptr},
    {sOtherDeviceCaption, L"Other device", L"Другое", nullptr},
    {sThicknessCaption, L"Thickness", L"Толщина устройства", nullptr},
    {sDetachableCaption, L"Plag", L"Разъемность", nullptr},
    {sMountMethodCaption, L"Mount method", L"Способ крепления", nullptr},
    {sSealCaption, L"Seal", L"Уплотнение/Монтажный шов", nullptr},
    {sHeightCaption, L"Height", L"Высота", nullptr},
    {sTypeCaption, L"Type", L"Тип", nullptr},
    {sApplyCaption, L"Apply", L"Применяемость", nullptr},
    {sWidthCaption, L"Width", L"Ширина", nullptr},
    {sHeigthCaption, L"Heigth", L"Высота", nullptr},
    {sVolumeCaption, L"Volume", L"Объём", nullptr},
    {sCountInComplCaption, L"Count in complect", L"Количество в комплекте", nullptr},
    {sExpBearCapacityCaption, L"Experimental bearing capacity", L"Опытная несущая способность",
     nullptr},
    {sBladeDiamCaption, L"Blade diam", L"Диаметр лопасти", nullptr},
    {sBladeDepthCaption, L"Blade depth", L"Глубина залегания лопасти", nullptr},
    {sClothMarkCaption, L"Cloth мarking", L"Марка ткани", nullptr},
    {sClothMassCaption, L"Cloth mass", L"Масса ткани", nullptr},
    {sClothDensityCaption, L"Cloth density", L"Плотность ткани", nullptr},
    {sFramingMassCaption, L"Framing mass", L"Масса каркаса", nullptr},
    {sFramingDensityCaption, L"Framing density", L"Плотность материала каркаса", nullptr},
    {sMaterialMarkCaption, L"Material marking", L"Марка материала", nullptr},
    {sMaterialDensityCaption, L"Material density", L"Плотность материала", nullptr},
    {sConnectorsMarkCaption, L"Connectors marking", L"Марка соединительных поясов", nullptr},
    {sConnectorsCountCaption, L"Connectors count", L"Количества соединительных поясов", nullptr},
    {sBasesWidthCaption, L"Bases width", L"Ширина оснований", nullptr},
    {sAxisToTopCaption, L"Offset from pipe axis to weifht top", L"Расстояние от верха до оси трубы",
     nullptr},
    {sThickOverPipeCaption, L"Weight thicknes over pipe", L"Толщина утяжелителя над трубой",
     nullptr},
    {sInnerRadiusCaption, L"Inner radius", L"Внутренний радиус", nullptr},
    {sOuterRadiusCaption, L"Outer radius", L"Внешний радиус", nullptr},
    {sPinMarkCaption, L"Pin marking", L"Марка соединительных шпилек", nullptr},
    {sPinCountCaption, L"Pin count", L"Количество соединительных шпилек", nullptr},
    {sNutMarkCaption, L"Nut marking", L"Марка гаек", nullptr},
    {sNutCountCaption, L"Nut count", L"Количество гаек", nullptr},
    {sSpacerMarkCaption, L"Spacer marking", L"Марка шайб", nullptr},
    {sSpacerCountCaption, L"Spacer count", L"Количество шайб", nullptr},
    {sFasteningDistAlongCaption, L"Distance between fastening points along",
     L"Расстояние между креплениями вдоль", nullptr},
    {sFasteningDistAcrossCaption, L"Distance between fastening points across",
     L"Расстояние между креплениями в поперёк", nullptr},
};

// Captions hold their start-up texts before any module code runs.
const bool kStartUpTexts = [] {
    // The CString definitions stand earlier in this source file, so they are constructed by now;
    // with the lambda above them, the assignments would reach strings not yet constructed. Globals
    // in other source files have no fixed initialisation order against this loop and should not
    // read the captions in their own initialisers.
    for (const CaptionTexts& texts : kCaptions)
        texts.caption = texts.startUp != nullptr ? texts.startUp : texts.english;
    // The value carries no information; it gives the lambda a variable to initialise, and that
    // initialisation is what runs the loop.
    return true;
}();

}  // namespace

// Counts table rows and not variables. The two agree, at 74, as long as each caption has exactly
// one row.
int CaptionCount() { return static_cast<int>(std::size(kCaptions)); }

}  // namespace kest::devices

namespace languagePack {

// Can be called repeatedly, since each call rewrites the captions in full. Parameter lists built
// earlier keep the texts they copied, so the language has to be set before a kind builds its list
// if it is to show there.
void InitTolmarchLanguage(Localization::Language language) {
    // The table lies in an unnamed namespace, yet its qualified name works within this source
    // file. For sMassCaption the loop assigns "Mass" or "Масса".
    for (const kest::devices::CaptionTexts& texts : kest::devices::kCaptions)
        texts.caption = language == Localization::English ? texts.english : texts.russian;
}

}  // namespace languagePack
