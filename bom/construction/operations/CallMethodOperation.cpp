#include "bom/construction/operations/EntityOperations.h"

namespace {

// The "val" of the next "argument", or a missing-tag error naming it.
template <class Read>
bool NextArgument(CMarkup& markup, CInstructionContext& context, Read read) {
    if (!markup.FindElem(L"argument")) {
        return context.SetTagError(L"argument", construct_error::kTagNotFound);
    }
    read();
    return true;
}

bool ValueNotFound(const CString& name, CInstructionContext& context) {
    return context.SetTagError(name, construct_error::kNameNotFound);
}

// Every coordinate of the points as "{%.2f}", one after the other.
CString BracedCoordinates(const AcGePoint3dArray& points) {
    CString text;
    for (const AcGePoint3d& point : points) {
        for (const double coordinate : {point.x, point.y, point.z}) {
            CString braced;
            braced.Format(L"{%.2f}", coordinate);
            text += braced;
        }
    }
    return text;
}

}  // namespace

bool COperationCallMethod::Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry,
                                   ConstructEntities& entities, AcArray<AcGePoint3d>&,
                                   const CEntOptItem*, CInstructionContext& context) {
    if (!RequireTarget(entry, context) || !FindRequired(markup, L"obj-type", context)) return false;
    if (ReadText(markup, L"o") != L"AcDbSpline") return true;
    auto* spline = TargetAs<AcDbSpline>(entry, context);
    if (spline == nullptr || !FindRequired(markup, L"method", context)) return false;
    const CString method = ReadText(markup, L"m");
    bool done = true;
    if (method == L"intersectWith") {
        done = IntersectWith(markup, *spline, entities, context);
    } else if (method == L"setFitPointAt") {
        done = SetFitPointAt(markup, *spline, context);
    }
    return done || context.SetTagError(method, construct_error::kNameNotFound);
}

bool COperationCallMethod::IntersectWith(CMarkup& markup, const AcDbSpline& spline,
                                         const ConstructEntities& entities,
                                         CInstructionContext& context) const {
    if (!FindRequired(markup, L"arguments", context)) return false;
    markup.IntoElem();
    context.PushTag(L"arguments");
    CString otherName;
    int mode = 0;
    CString resultName;
    int splineMarker = 0;
    int otherMarker = 0;
    if (!NextArgument(markup, context, [&] { otherName = ReadText(markup, L"val"); })) return false;
    const auto other = entities.find(otherName);
    if (other == entities.end()) return ValueNotFound(otherName, context);
    if (!NextArgument(markup, context, [&] { mode = ReadInt(markup, L"val"); }) ||
        !NextArgument(markup, context, [&] { resultName = ReadText(markup, L"val"); })) {
        return false;
    }
    if (!KnownValue(resultName)) return ValueNotFound(resultName, context);
    if (markup.FindElem(L"argument")) splineMarker = ReadInt(markup, L"val");
    if (markup.FindElem(L"argument")) otherMarker = ReadInt(markup, L"val");
    context.PopTag();
    markup.OutOfElem();
    AcGePoint3dArray points;
    const Acad::ErrorStatus status = spline.intersectWith(
        other->second.get(), static_cast<AcDb::Intersect>(mode), points, splineMarker, otherMarker);
    const CString text = BracedCoordinates(points);
    if (!text.IsEmpty()) (*Values())[resultName] = text;
    return StoreStatus(markup, status, context);
}

bool COperationCallMethod::SetFitPointAt(CMarkup& markup, AcDbSpline& spline,
                                         CInstructionContext& context) const {
    if (!FindRequired(markup, L"arguments", context)) return false;
    markup.IntoElem();
    context.PushTag(L"arguments");
    int index = 0;
    AcGePoint3d point;
    if (!NextArgument(markup, context, [&] { index = ReadInt(markup, L"val"); }) ||
        !NextArgument(markup, context, [&] { point.x = ReadReal(markup, L"val"); }) ||
        !NextArgument(markup, context, [&] { point.y = ReadReal(markup, L"val"); }) ||
        !NextArgument(markup, context, [&] { point.z = ReadReal(markup, L"val"); })) {
        return false;
    }
    context.PopTag();
    markup.OutOfElem();
    return StoreStatus(markup, spline.setFitPointAt(index, point), context);
}

bool COperationCallMethod::StoreStatus(CMarkup& markup, Acad::ErrorStatus status,
                                       CInstructionContext& context) const {
    if (!markup.FindElem(L"value-of-function")) return true;
    const CString name = ReadText(markup, L"val");
    if (!KnownValue(name)) return ValueNotFound(name, context);
    (*Values())[name].Format(L"%d", static_cast<int>(status));
    return true;
}

bool COperationCallMethod::KnownValue(const CString& name) const {
    return Values() != nullptr && Values()->count(name) != 0;
}
