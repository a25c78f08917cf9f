#pragma once
// The captions the device kinds give their parameters, switched between
// English and Russian by the language initialiser. A kind copies them into
// its parameter list once, when it builds the list.

#include "common/system/Localization.h"
#include "platform/base/strings/CString.h"

namespace kest::devices {

// clang-format off
extern CString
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

// How many captions there are.
int CaptionCount();

}  // namespace kest::devices

namespace languagePack {

// English for 1, Russian for every other value.
void InitTolmarchLanguage(Localization::Language language);

}  // namespace languagePack
