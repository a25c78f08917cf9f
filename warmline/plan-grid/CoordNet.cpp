#include "warmline/plan-grid/CoordNet.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "common/text/MathDefs.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/EcsTransforms.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/view/EntitySearch.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/options/OptionVariables.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"plan-opt";
constexpr const wchar_t* kMarkText = L"Координатная сетка";

// Whole metres, halves toward zero, as "%d%s+%d" of hundreds, prefix and rest.
CString Label(double value, const CString& prefix) {
    const int v = static_cast<int>(cmnMathDefs::Round(value, 1.0));
    CString text;
    text.Format(L"%d%s+%d", v / 100, prefix.GetString(), v % 100);
    return text;
}

// Adds the entity from the UCS and marks it; the entity is deleted when it cannot be added.
bool AddMarked(std::unique_ptr<AcDbEntity> entity) {
    AcDbObjectId id;
    if (cmnAcadDB::addToUcsModelSpace(entity.get(), id) != Acad::eOk) return false;
    entity.release();
    return utlXData::markEntity(id, kCoordNetApplication, CString(kMarkText));
}

}  // namespace

CCoordNet::CCoordNet(const CCoordSystem& record)
    : m_record(record), m_rotation(cmnCommonFuncs::getHorizRotation()) {}

bool CCoordNet::IsUsable() const { return m_record.GetScale() > 0 && m_record.GetStep() > 0; }

bool CCoordNet::DrawRows() { return DrawLines(true); }

bool CCoordNet::DrawColumns() { return DrawLines(false); }

bool CCoordNet::DrawLines(bool rows) {
    if (!IsUsable()) return false;
    const double indent = OptionValue<double>(kOptions, L"LineIndent");
    const int step = m_record.GetStep();
    const CTextOptItem textOptions = GetTextOptions();
    const double offset = textOptions.height;
    const double metres = m_record.GetScale() / 1000.0;
    const double along = (rows ? m_record.GetWidth() : m_record.GetHeight()) * metres;
    const double across = (rows ? m_record.GetHeight() : m_record.GetWidth()) * metres;
    const int startAlong = rows ? m_record.GetNumberStartX() : m_record.GetNumberStartY();
    const int startAcross = rows ? m_record.GetNumberStartY() : m_record.GetNumberStartX();
    const double from = startAlong - indent;
    const double to = from + std::trunc(along / step) * step + step + 2 * indent;
    const double last = startAcross + std::trunc(across / step) * step + step;
    // A row's point is (along, across); a column's the other way round.
    const auto point = [rows](double a, double c) {
        return rows ? AcGePoint2d(a, c) : AcGePoint2d(c, a);
    };
    for (double at = startAcross; at <= last; at += step) {
        if (!DrawLine(point(from, at), point(to, at))) return false;
        for (const AcGePoint2d& label : {point(from - offset, at), point(to + offset, at)})
            if (!DrawLabel(label, rows ? FormatRowLabel(label) : FormatColumnLabel(label),
                           textOptions))
                return false;
    }
    return true;
}

AcGePoint3d CCoordNet::ToUcs(const AcGePoint2d& point) const {
    const AcGePoint2d world = m_record.CoordToDrawing(point, m_rotation);
    return cmnTransformFuncs::wcsToUcs(AcGePoint3d(world.x, world.y, 0.0));
}

bool CCoordNet::DrawLine(const AcGePoint2d& from, const AcGePoint2d& to) {
    auto line = std::make_unique<AcDbPolyline>(2);
    const AcGePoint3d a = ToUcs(from);
    const AcGePoint3d b = ToUcs(to);
    line->addVertexAt(0, AcGePoint2d(a.x, a.y), 0.0, -1.0, -1.0);
    line->addVertexAt(1, AcGePoint2d(b.x, b.y), 0.0, -1.0, -1.0);
    if (!GetLineOptions().ApplyOptions(line.get())) return false;
    return AddMarked(std::move(line));
}

bool CCoordNet::DrawLabel(const AcGePoint2d& at, const CString& text, const CTextOptItem& options) {
    const AcGePoint3d position = ToUcs(at);
    auto label = std::make_unique<AcDbText>(position, text.GetString());
    if (!options.ApplyOptions(label.get()))
        acutPrintf(L"\nНе удалось применить графические свойства!");
    // The options' alignment takes the point as its alignment point; their rotation would
    // turn the labels off the grid.
    label->setAlignmentPoint(position);
    label->setRotation(cmnCommonFuncs::getHorizRotation() - m_record.GetAngle());
    return AddMarked(std::move(label));
}

bool CCoordNet::SnapToStep() {
    if (!IsUsable()) return false;
    const int step = m_record.GetStep();
    const AcGePoint2d snapped(step * (m_record.GetNumberStartX() / step),
                              step * (m_record.GetNumberStartY() / step));
    m_record.SetOrigin(m_record.CoordToDrawing(snapped, m_rotation));
    m_record.SetNumberStartX(static_cast<int>(snapped.x));
    m_record.SetNumberStartY(static_cast<int>(snapped.y));
    return true;
}

bool CCoordNet::EraseAll() {
    AcDbObjectIdArray ids;
    if (!cmnAcadDB::getEntities({}, kCoordNetApplication, L"", ids) || ids.isEmpty()) return true;
    return cmnAcadDB::EraseEntitys(ids);
}

bool CCoordNet::Redraw() { return IsUsable() && EraseAll() && DrawRows() && DrawColumns(); }

CString CCoordNet::FormatRowLabel(const AcGePoint2d& point) const {
    return Label(point.y, m_record.GetPrefixY());
}

CString CCoordNet::FormatColumnLabel(const AcGePoint2d& point) const {
    return Label(point.x, m_record.GetPrefixX());
}

CTextOptItem CCoordNet::GetTextOptions() const {
    CTextOptItem options = OptionValue<CTextOptItem>(kOptions, L"TextOpt");
    options.height *= 1000.0 / m_record.GetScale();
    return options;
}

CPolyOptItem CCoordNet::GetLineOptions() const {
    return OptionValue<CPolyOptItem>(kOptions, L"PolyOpt");
}

}  // namespace wl::plan
