#pragma once
// The terrain library's user-interface texts. They hold English when the library loads (the
// separator list excepted, which starts Russian); InitDTMLanguage sets the texts a language
// has and leaves the others as they were. Readers take a text when they show it.

#include "common/system/Localization.h"
#include "platform/base/strings/CString.h"

namespace languagePack {

extern CString txtPreview;
extern CString txtCancel;
extern CString txtBadXref;
extern CString txtXrefLayersFailed;
extern CString txtMarkLabel;
extern CString txtFaceSearch;
extern CString txtRedProfile;
extern CString txtBlackProfile;
extern CString txtNoFaceLayers;
extern CString txtRedSurfaces;
extern CString txtBlackSurfaces;
extern CString txtSurfaceConfig;
extern CString txtCollectOptions;
extern CString txtStepLabel;
extern CString txtAngleLabel;
extern CString txtOverfallLabel;
extern CString txtShowResult;
extern CString txtNoCrossings;
extern CString txtZeroSegment;
extern CString txtNoMarkValues;
extern CString txtMarkNotFinite;
extern CString txtAskPolylines;
extern CString txtCollectCaption;
extern CString txtSourceKeywords;
extern CString txtSourcePrompt;
extern CString txtSourceKeywordsTri;
extern CString txtSourcePromptTri;
extern CString txtKwTriangles;
extern CString txtKwText;
extern CString txtKwLine;
extern CString txtKwBlock;
extern CString txtKwPoint;
extern CString txtKwFile;
extern CString txtDtmFailed;
extern CString txtAskTexts;
extern CString txtLayerTwice;
extern CString txtLayerEmpty;
extern CString txtLayersChosen;
extern CString txtChooseLayer;
extern CString txtNoLayerList;
extern CString txtAskBlock;
extern CString txtNotBlock;
extern CString txtMarkFromKeywords;
extern CString txtMarkFromPrompt;
extern CString txtKwAttribute;
extern CString txtNoAttributes;
extern CString txtNoAttribute;
extern CString txtNoBlocks;
extern CString txtAskPoints;
extern CString txtLayerList;
extern CString txtNoDtmLayer;
extern CString txtApplyFilter;
extern CString txtTooFewPoints;
extern CString txtMarkFilter;
extern CString txtResetFilter;
extern CString txtTextColumn;
extern CString txtNumberColumn;
extern CString txtSelectToDelete;
extern CString txtDtmLayer;
extern CString txtFilter;
extern CString txtValuesFrom;
extern CString txtValuesTo;
extern CString txtFoundMarks;
extern CString txtDelete;
extern CString txtPreviewShort;
extern CString txtAnalyseSurface;
extern CString txtCollectSurface;
extern CString txtContourSurface;
extern CString txtReplaceInRadius;
extern CString txtImportTitle;
extern CString txtDataFormat;
extern CString txtHasHeader;
extern CString txtSeparator;
extern CString txtSeparatorList;
extern CString txtFilePreview;

// The file import's separators, in the order of the items of txtSeparatorList; never
// switched.
extern const CString sepTab;
extern const CString sepSpace;
extern const CString sepSemicolon;
extern const CString sepComma;

// A value outside Russian to German changes nothing.
void InitDTMLanguage(Localization::Language language);

}  // namespace languagePack
