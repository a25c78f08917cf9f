#include "spec/construction/creators/CreatorBase.h"

#include <cmath>
#include <cwchar>

#include "common/text/NumberText.h"
#include "options/records/DeviceOpt.h"
#include "spec/construction/Expression.h"

namespace {

constexpr double kLeastRadius = 1e-6;

double NumberOf(const CString& text) {
    return std::wcstod(cmnCommonFuncs::CorrectDataStr(text).GetString(), nullptr);
}

const ParamMap& NoValues() {
    static const ParamMap none;
    return none;
}

}  // namespace

bool CCreateXXX::Evaluate(CMarkup& markup, const wchar_t* attribute, CString& text) const {
    text = markup.GetAttrib(attribute);
    return ParseExpression(Values() != nullptr ? *Values() : NoValues(), text);
}

double CCreateXXX::ReadReal(CMarkup& markup, const wchar_t* attribute) const {
    CString text;
    if (!Evaluate(markup, attribute, text)) return 0.0;
    if (IsNumberString(text)) return NumberOf(text);
    if (Values() == nullptr) return 0.0;
    const auto value = Values()->find(text);
    return value != Values()->end() ? NumberOf(value->second) : 0.0;
}

int CCreateXXX::ReadInt(CMarkup& markup, const wchar_t* attribute) const {
    CString text;
    if (!Evaluate(markup, attribute, text)) return 0;
    return static_cast<int>(
        std::wcstol(cmnCommonFuncs::CorrectDataStr(text).GetString(), nullptr, 10));
}

CString CCreateXXX::ReadText(CMarkup& markup, const wchar_t* attribute) const {
    CString text;
    return Evaluate(markup, attribute, text) ? text : CString();
}

void CCreateXXX::ReadVector(CMarkup& markup, AcGeVector3d& vector) const {
    vector.set(ReadReal(markup, L"x"), ReadReal(markup, L"y"), ReadReal(markup, L"z"));
}

AcGePoint2d CCreateXXX::ReadPoint2d(CMarkup& markup) const {
    return {ReadReal(markup, L"x"), ReadReal(markup, L"y")};
}

AcGePoint3d CCreateXXX::ReadPoint3d(CMarkup& markup) const {
    return {ReadReal(markup, L"x"), ReadReal(markup, L"y"), ReadReal(markup, L"z")};
}

bool CCreateXXX::FindRequired(CMarkup& markup, const wchar_t* tag, CInstructionContext& context) {
    return markup.FindElem(tag) || context.SetTagError(tag, construct_error::kTagNotFound);
}

bool CCreateXXX::ReadScalar(CMarkup& markup, const wchar_t* tag, const wchar_t* attribute,
                            double& value, CInstructionContext& context) const {
    if (!FindRequired(markup, tag, context)) return false;
    value = ReadReal(markup, attribute);
    return true;
}

AcGeVector3d CCreateXXX::ReadNormal(CMarkup& markup, const AcGeVector3d& fallback) const {
    AcGeVector3d normal = fallback;
    if (markup.FindElem(L"normal")) ReadVector(markup, normal);
    return normal;
}

bool CCreateXXX::CheckStatus(Acad::ErrorStatus status, CInstructionContext& context) {
    return status == Acad::eOk || context.SetError(construct_error::kCadCall, status);
}

bool CCreateXXX::SetArc(CInstructionContext& context, AcDbArc* arc, const AcGePoint3d& center,
                        const AcGeVector3d& normal, double& radius, double& startAngle,
                        double& endAngle) const {
    // A chord beyond the diameter and the like come here as NaN.
    for (const double value : {center.x, center.y, center.z, normal.x, normal.y, normal.z, radius,
                               startAngle, endAngle}) {
        if (!std::isfinite(value)) return CheckStatus(Acad::eInvalidInput, context);
    }
    return CheckStatus(arc->setCenter(center), context) &&
           CheckStatus(arc->setNormal(normal), context) &&
           (radius <= kLeastRadius || CheckStatus(arc->setRadius(radius), context)) &&
           CheckStatus(arc->setStartAngle(startAngle), context) &&
           CheckStatus(arc->setEndAngle(endAngle), context);
}

bool CCreateXXX::ReadOpt(CMarkup& markup, CDeviceOpt& options) const {
    markup.IntoElem();
    bool read = true;
    if (markup.FindElem(L"layer")) {
        CString layer;
        read = Evaluate(markup, L"name", layer);
        if (read) options.layer = layer;
    }
    if (read) {
        if (markup.FindElem(L"not-print")) options.layerDoPrint = false;
        if (markup.FindElem(L"line-type")) options.linetype = ReadText(markup, L"t");
        if (markup.FindElem(L"line-type-path")) options.linetypeFile = ReadText(markup, L"p");
        if (markup.FindElem(L"line-scale")) options.linetypeScale = ReadReal(markup, L"s");
        if (markup.FindElem(L"line-color"))
            options.color = static_cast<Adesk::UInt16>(ReadInt(markup, L"c"));
        if (markup.FindElem(L"line-weight")) options.lineWeight = ReadInt(markup, L"w");
        options.materialByName = markup.FindElem(L"material");
        if (options.materialByName) options.materialName = ReadText(markup, L"m");
        if (markup.FindElem(L"to-subentity")) options.toSubEntities = true;
    }
    markup.OutOfElem();
    return read;
}

bool CCreateXXX::ApplyOpt(CMarkup& markup, AcDbEntity* entity, CDeviceOpt& options,
                          const CString& defaultLayer, CInstructionContext& context) const {
    if (markup.FindElem(L"opt") && !ReadOpt(markup, options)) {
        return context.SetError(construct_error::kReadOptions, 0);
    }
    if (options.layer == options.markerText) options.layer = defaultLayer;
    return options.ApplyOptions(entity) || context.SetError(construct_error::kApplyOptions, 0);
}

bool CCreateXXX::Finish(CMarkup& markup, std::unique_ptr<AcDbEntity> made,
                        std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                        CInstructionContext& context) const {
    const auto* deviceSettings = dynamic_cast<const CDeviceOpt*>(settings);
    CDeviceOpt options = deviceSettings != nullptr ? *deviceSettings : CDeviceOpt();
    const CString defaultLayer = settings != nullptr ? settings->layer : CString(L"0");
    if (!ApplyOpt(markup, made.get(), options, defaultLayer, context)) return false;
    entity = std::move(made);
    return true;
}

bool CCreateXXX::FinishArc(CMarkup& markup, const AcGeVector3d& normal,
                           const construct_geometry::ArcShape& shape,
                           std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                           CInstructionContext& context) const {
    auto arc = std::make_unique<AcDbArc>();
    double radius = shape.radius;
    double startAngle = shape.startAngle;
    double endAngle = shape.endAngle;
    return SetArc(context, arc.get(), AcGePoint3d(shape.center.x, shape.center.y, 0), normal,
                  radius, startAngle, endAngle) &&
           Finish(markup, std::move(arc), entity, settings, context);
}
