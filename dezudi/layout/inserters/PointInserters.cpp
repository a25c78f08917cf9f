#include "dezudi/layout/inserters/PointInserters.h"

#include <memory>

CellObjectInfoPtr CTextInserter::GetObjectW() const {
    if (m_dist < 0.0) return {};
    return std::make_shared<CellTextInfo>(m_value, dezudi::Point(m_dist, m_vMode, m_margin),
                                          m_angle, false);
}

void CLineInserter::SetDist(double dist1, double dist2) {
    m_dist1 = dist1;
    m_dist2 = dist2;
}

CellObjectInfoPtr CLineInserter::GetObjectW() const {
    if (m_dist1 < 0.0 || m_dist2 < 0.0) return {};
    return std::make_shared<CellLineInfo>(dezudi::Point(m_dist1, dezudi::Top, m_margin),
                                          dezudi::Point(m_dist2, dezudi::Bottom, m_margin));
}

CellObjectInfoPtr CBlockRefInserter::GetObjectW() const {
    return std::make_shared<CellBlockRefInfo>(
        m_name, m_filePath, dezudi::Point(m_offsetX, m_modeY, m_marginY), m_angle, m_scale);
}

CellObjectInfoPtr CLineWithTextInserter::GetObjectW() const {
    if (m_dist < 0.0) return {};
    return std::make_shared<CellLineWithTextInfo>(m_value, m_dist, m_horMode, m_xOffset, m_vertMode,
                                                  m_yOffset);
}

CellObjectInfoPtr CTextWithLinesInserter::GetObjectW() const {
    if (m_dist < 0.0) return {};
    return std::make_shared<CellTextWithLinesInfo>(m_value, m_dist);
}
