/*
 * Holds an object's identity and its link to a route model, and forwards length conversions and
 * mark queries to that model. Until SaveModel has set the link, these calls return their fallback
 * values.
 */
#include "model/network/ModelInfo.h"

#include <utility>

namespace wl {

using kest::geometry::CPoint2d;

CModelInfo::CModelInfo() : id(KestId::kNotDefined) {}

CModelInfo::CModelInfo(KestId::ObjType kind) : id(kind) {}

CModelInfo::CModelInfo(const CModelInfo& other) : model(other.model), id(other.id) {}

CModelInfo::CModelInfo(CModelInfo&& other) noexcept : model(other.model), id(std::move(other.id)) {}

// Rebuilds the id from number and kind, because copying it would draw a new number.
CModelInfo::CModelInfo(const CModelInfo& other, SameObject)
    : model(other.model), id(other.id.Id(), other.id.Type()) {}

CModelInfo::~CModelInfo() = default;

// Leaves everything as it is: the number, kind and link belong to the target, and the derived
// record copies its data itself.
CModelInfo& CModelInfo::operator=(const CModelInfo&) { return *this; }

CModelInfo& CModelInfo::operator=(CModelInfo&& other) noexcept {
    std::swap(model, other.model);
    // std::swap works through KestId's moves, so no new number is drawn.
    std::swap(id, other.id);
    return *this;
}

double CModelInfo::AcadKestToMeter(double length) const {
    return model != nullptr ? model->AcadKestToMeter(length) : kNoLength;
}

double CModelInfo::MeterToAcadUnit(double length) const {
    return model != nullptr ? model->MeterToAcadUnit(length) : kNoLength;
}

bool CModelInfo::GetMarkAtPoint(const CPoint2d& point, double& mark, bool design) const {
    return model != nullptr && model->GetMark(point, mark, design);
}

double CModelInfo::GetGroundMark(const CPoint2d& point) const {
    double mark = kNoMark;
    if (GetMarkAtPoint(point, mark, true) || GetMarkAtPoint(point, mark, false)) return mark;
    // Returns the constant rather than the variable, so nothing a failed lookup may have written
    // gets out.
    return kNoMark;
}

bool CModelInfo::GetCoord(const CPoint2d&, CPoint2d&) const { return false; }

bool CModelInfo::GetAcadPoint(const CPoint2d&, CPoint2d&) const { return false; }

void CModelInfo::RegisterProblem(const std::wstring&) const {}

}  // namespace wl
