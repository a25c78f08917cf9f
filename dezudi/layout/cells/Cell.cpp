/*
 * Keeps a cell's rectangle and the content objects laid out in it in step. Changes of width or
 * height rebuild the outline from the base point and directions, while a new base point shifts the
 * outline and the objects together. Content goes through the transformer registered for its kind,
 * which turns a record into objects for the cell's list. Erasing and restyling only queue actions
 * on those objects.
 */
#include "dezudi/layout/cells/Cell.h"

#include <cmath>

#include "dezudi/layout/content/PointRecords.h"
#include "dezudi/layout/objects/PlaneTransforms.h"
#include "dezudi/layout/registry/ContentKindRegistry.h"
#include "dezudi/layout/transformers/Controler.h"
#include "platform/ed/CommandLine.h"
#include "plinth/view/PolylineQueries.h"

CCell::CCell() : CCell(AcGeVector2d(1.0, 0.0)) {}

CCell::CCell(const AcGeVector2d& dirX) : m_dirX(dirX), m_dirY(-dirX.y, dirX.x) { InitData(); }

CCell::CCell(const AcDbObjectId& id, AcGeVector2d dirX) : CCell(dirX) { m_objectId = id; }

// Corners run from below the base point along the x direction, then up and back to the base point,
// which is last. Base (0, 10), width 6 and height 4 give (0, 6), (6, 6), (6, 10), (0, 10).
// GetDirection and CUnionCell::SetStyle index the corners and rely on this order. Negative sizes
// count by their magnitude.
void CCell::InitData() {
    m_outline.setLogicalLength(0);
    m_dirY.normalize(AcGeContext::gTol);
    m_dirX.normalize(AcGeContext::gTol);
    const double width = std::fabs(m_width);
    const AcGePoint2d bottom = m_basePoint - m_dirY * std::fabs(m_height);
    m_outline.append(bottom);
    m_outline.append(bottom + m_dirX * width);
    m_outline.append(m_basePoint + m_dirX * width);
    m_outline.append(m_basePoint);
}

void CCell::SetBasePnt(const AcGePoint2d& point) {
    // Taken before the base point is overwritten; afterwards the offset would be zero and nothing
    // would move.
    const AcGeVector3d offset = cmnAcadDB::As3d(point) - cmnAcadDB::As3d(m_basePoint);
    m_basePoint = point;
    TransformBy(AcGeMatrix3d::translation(offset));
}

void CCell::SetWidth(const double& width) {
    m_width = width;
    InitData();
}

void CCell::SetHeight(const double& height) {
    m_height = height;
    InitData();
}

AcGeVector2d CCell::GetDirection() const { return m_outline[1] - m_outline[0]; }

void CCell::SetDirectX(const AcGeVector2d& dirX) {
    m_dirX = dirX;
    m_dirY = AcGeVector2d(-dirX.y, dirX.x);
}

bool CCell::AddValue(CellObjectInfoPtr content, const CellObjectStyle& style) {
    const dezudi::Type kind = content->GetType();
    const std::shared_ptr<Controler> transformer =
        CContentKindRegistry::Instance().GetTransformer(kind);
    if (!transformer) return false;
    // Content, frame and action all have to be set before Transform, which works from them.
    transformer->SetContent(content);
    transformer->SetFrame(style, m_basePoint, m_height, m_width, GetDirection());
    transformer->SetAction(m_action);
    CellObjectList made;
    if (!transformer->Transform(made)) {
        acutPrintf(L"\nОшибка трансформации текстовых объектов.");
        return false;
    }
    // The group shares its objects with the main list, and its x tells where along the cell they
    // belong.
    if (kind == dezudi::TextWithLines && !made.empty())
        m_positionedTexts.emplace_back(static_cast<const CellTextWithLinesInfo&>(*content).x, made);
    m_objects.insert(m_objects.end(), made.begin(), made.end());
    return !m_objects.empty();
}

bool CCell::AddValue(CellObjectInfoPtr content) { return AddValue(std::move(content), m_objStyle); }

// The base point and the directions are not changed here, which is why SetBasePnt stores its point
// itself.
void CCell::TransformBy(const AcGeMatrix3d& matrix) {
    AcGePoint2dArray moved;
    for (int i = 0; i < m_outline.length(); ++i)
        moved.append(dezudi::TransformPoint(m_outline[i], matrix));
    m_outline = moved;
    for (const CCellObjectPtr& object : m_objects) object->TransformBy(matrix);
}

void CCell::Clear() {
    for (const CCellObjectPtr& object : m_objects) object->PushAction(dezudi::Erase);
}

void CCell::UpdateCellObjectsByStyle() {
    for (const CCellObjectPtr& object : m_objects) {
        object->SetStyle(m_objStyle);
        // An object whose top action is None, or that has none, is to be rewritten; one
        // with work still pending keeps it.
        const dezudi::Action pending = object->PopAction();
        object->PushAction(pending == dezudi::None ? dezudi::Update : pending);
    }
}
