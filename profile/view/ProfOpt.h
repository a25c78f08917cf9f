#pragma once
// The options that drawing a profile needs: the frame block and its parameter names, the
// offsets and steps of the scale rule and notes, and the option records of each kind of
// graphics. The owner fills every member before a view draws with it.

#include "options/records/EntOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "options/records/TextOptItem.h"
#include "platform/base/strings/CString.h"

struct ProfOpt {
    // The side of a level note: where its level line lies along the base line, and its shelf.
    enum NoteAllign { NoteLeftUp = 0, NoteRightUp = 1, NoteLeftDown = 2, NoteRightDown = 3 };

    CString optName;
    CString blockName;
    CString templatePath;
    CString dimStyle;
    CString horScalePrefix;
    CString vertScalePrefix;
    CString lengthParamName;
    CString heightParamName;
    CString scaleOffsetParamName;
    CString horScaleTag;
    CString vertScaleTag;
    CString nameTag;
    double topOffset = 0.0;
    double bottomOffset = 0.0;
    double scaleLineOffset = 0.0;
    double scaleTextHorOffset = 0.0;
    double scaleTextVertOffset = 0.0;
    int scalePrecision = 0;
    double scaleStep = 0.0;
    double scaleInterval = 0.0;
    double scaleTextInterval = 0.0;
    double scaleGlobalWidth = 0.0;
    double scaleOddWidth = 0.0;
    double ordinateFatLineLength = 0.0;
    double dimBottomOffset = 0.0;
    double netUndergroundUpOffset = 0.0;
    double netUndergroundDownOffset = 0.0;
    double netOvergroundUpOffset = 0.0;
    double netOvergroundDownOffset = 0.0;
    CPolyOptItem scaleLineOpt;
    CTextOptItem scaleTextOpt;
    CMTextOptItem ordinateTextOpt;
    CMTextOptItem ordIntersTextOpt;
    CMTextOptItem ordCharPntTextOpt;
    CMTextOptItem supportTextOpt;
    CPolyOptItem ordinateLineOpt;
    CPolyOptItem ordIntersLineOpt;
    CPolyOptItem ordCharPntLineOpt;
    CPolyOptItem supportLineOpt;
    CPolyOptItem redLineOpt;
    CPolyOptItem blackLineOpt;
    CTextOptItem headScaleTextOpt;
    CTextOptItem profHeadTextOpt;
    CMTextOptItem noteTextOpt;
    CPolyOptItem noteLineOpt;
    CPolyOptItem waterLineOpt;
    CPolyOptItem frozenDepthOpt;
    CEntOptItem dimLine;
    double noteLine = 0.0;
    double noteOffset = 0.0;
    double noteArrow = 0.0;
    CString xDataMark;
};

// The names of the frame block's parameters and attributes that every profile uses.
namespace profile_names {
inline const wchar_t* const kLengthParam = L"ШИРИНА";
inline const wchar_t* const kHeightParam = L"ВЫСОТА";
inline const wchar_t* const kScaleOffsetParam = L"МАСШТ_ОТСТУП";
inline const wchar_t* const kHorScaleTag = L"ГОРИЗОНТАЛЬНЫЙ_МАСШТАБ";
inline const wchar_t* const kVertScaleTag = L"ВЕРТИКАЛЬНЫЙ_МАСШТАБ";
inline const wchar_t* const kNameTag = L"НАЗВАНИЕ";
}  // namespace profile_names
