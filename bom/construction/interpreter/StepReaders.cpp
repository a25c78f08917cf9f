#include "bom/construction/interpreter/StepReaders.h"

#include <cwchar>
#include <type_traits>

#include "bom/construction/Expression.h"
#include "common/text/NumberText.h"
#include "options/records/DeviceOpt.h"

namespace {

double NumberOf(const CString& text) {
    return std::wcstod(cmnCommonFuncs::CorrectDataStr(text).GetString(), nullptr);
}

const ParamMap& NoValues() {
    static const ParamMap none;
    return none;
}

}  // namespace

template <class Step>
bool CStepReaders<Step>::Evaluate(CMarkup& markup, const wchar_t* attribute, CString& text) const {
    text = markup.GetAttrib(attribute);
    return ParseExpression(this->Values() != nullptr ? *this->Values() : NoValues(), text);
}

template <class Step>
double CStepReaders<Step>::ReadReal(CMarkup& markup, const wchar_t* attribute) const {
    CString text;
    if (!Evaluate(markup, attribute, text)) return 0.0;
    if (IsNumberString(text)) return NumberOf(text);
    const ParamMap* values = this->Values();
    if (values == nullptr) return 0.0;
    const auto value = values->find(text);
    return value != values->end() ? NumberOf(value->second) : 0.0;
}

template <class Step>
int CStepReaders<Step>::ReadInt(CMarkup& markup, const wchar_t* attribute) const {
    CString text;
    if (!Evaluate(markup, attribute, text)) return 0;
    return static_cast<int>(
        std::wcstol(cmnCommonFuncs::CorrectDataStr(text).GetString(), nullptr, 10));
}

template <class Step>
CString CStepReaders<Step>::ReadText(CMarkup& markup, const wchar_t* attribute) const {
    CString text;
    return Evaluate(markup, attribute, text) ? text : CString();
}

template <class Step>
void CStepReaders<Step>::ReadVector(CMarkup& markup, AcGeVector3d& vector) const {
    vector.set(ReadReal(markup, L"x"), ReadReal(markup, L"y"), ReadReal(markup, L"z"));
}

template <class Step>
AcGePoint2d CStepReaders<Step>::ReadPoint2d(CMarkup& markup) const {
    return {ReadReal(markup, L"x"), ReadReal(markup, L"y")};
}

template <class Step>
AcGePoint3d CStepReaders<Step>::ReadPoint3d(CMarkup& markup) const {
    return {ReadReal(markup, L"x"), ReadReal(markup, L"y"), ReadReal(markup, L"z")};
}

template <class Step>
bool CStepReaders<Step>::FindRequired(CMarkup& markup, const wchar_t* tag,
                                      CInstructionContext& context) {
    return markup.FindElem(tag) || context.SetTagError(tag, construct_error::kTagNotFound);
}

template <class Step>
bool CStepReaders<Step>::ReadScalar(CMarkup& markup, const wchar_t* tag, const wchar_t* attribute,
                                    double& value, CInstructionContext& context) const {
    if (!FindRequired(markup, tag, context)) return false;
    value = ReadReal(markup, attribute);
    return true;
}

template <class Step>
AcGeVector3d CStepReaders<Step>::ReadNormal(CMarkup& markup, const AcGeVector3d& fallback) const {
    AcGeVector3d normal = fallback;
    if (markup.FindElem(L"normal")) ReadVector(markup, normal);
    return normal;
}

template <class Step>
bool CStepReaders<Step>::CheckStatus(Acad::ErrorStatus status, CInstructionContext& context) {
    return status == Acad::eOk || context.SetError(construct_error::kCadCall, status);
}

template <class Step>
CString CStepReaders<Step>::ReadName(CMarkup& markup, const wchar_t* attribute) const {
    if constexpr (std::is_same_v<Step, CConstructOperation>) {
        return markup.GetAttrib(attribute);
    } else {
        return ReadText(markup, attribute);
    }
}

template <class Step>
bool CStepReaders<Step>::ReadOpt(CMarkup& markup, CDeviceOpt& options) const {
    if (!markup.IntoElem()) return false;
    bool read = true;
    if (markup.FindElem(L"layer")) {
        CString layer;
        read = Evaluate(markup, L"name", layer);
        if (read) options.layer = layer;
    }
    if (read) {
        if (markup.FindElem(L"not-print")) options.layerDoPrint = false;
        if (markup.FindElem(L"line-type")) options.linetype = ReadName(markup, L"t");
        if (markup.FindElem(L"line-type-path")) options.linetypeFile = ReadName(markup, L"p");
        if (markup.FindElem(L"line-scale")) options.linetypeScale = ReadReal(markup, L"s");
        if (markup.FindElem(L"line-color"))
            options.color = static_cast<Adesk::UInt16>(ReadInt(markup, L"c"));
        if (markup.FindElem(L"line-weight")) options.lineWeight = ReadInt(markup, L"w");
        options.materialByName = markup.FindElem(L"material");
        if (options.materialByName) options.materialName = ReadName(markup, L"m");
        if (markup.FindElem(L"to-subentity")) options.toSubEntities = true;
    }
    markup.OutOfElem();
    return read;
}

template <class Step>
bool CStepReaders<Step>::ApplyOpt(CMarkup& markup, AcDbEntity* entity, CDeviceOpt& options,
                                  const CString& defaultLayer, CInstructionContext& context) const {
    if (markup.FindElem(L"opt") && !ReadOpt(markup, options)) {
        return context.SetError(construct_error::kReadOptions, 0);
    }
    return ApplySettings(entity, options, defaultLayer, context);
}

template <class Step>
bool CStepReaders<Step>::ApplySettings(AcDbEntity* entity, CDeviceOpt& options,
                                       const CString& defaultLayer, CInstructionContext& context) {
    if (options.layer == options.markerText) options.layer = defaultLayer;
    return options.ApplyOptions(entity) || context.SetError(construct_error::kApplyOptions, 0);
}

template <class Step>
CString CStepReaders<Step>::DeviceLayer(const CEntOptItem* settings) {
    return settings != nullptr ? settings->layer : CString(L"0");
}

template <class Step>
CDeviceOpt CStepReaders<Step>::SettingsCopy(const CEntOptItem* settings) {
    const auto* deviceSettings = dynamic_cast<const CDeviceOpt*>(settings);
    return deviceSettings != nullptr ? *deviceSettings : CDeviceOpt();
}

template class CStepReaders<CEntityCreator>;
template class CStepReaders<CConstructOperation>;
