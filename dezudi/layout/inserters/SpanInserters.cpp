#include "dezudi/layout/inserters/SpanInserters.h"

#include <memory>

void SpanTextInserter::SetDist(double dist1, double dist2) {
    m_dist1 = dist1;
    m_dist2 = dist2;
}

CellObjectInfoPtr CLinesWithTextInserter::GetObjectW() const {
    return std::make_shared<CellLinesWithTextInfo>(m_value, m_dist1, m_dist2, m_yOffset,
                                                   m_autoRotation);
}

CellObjectInfoPtr CSemiLinesWithTextInserter::GetObjectW() const {
    return std::make_shared<CellSemiLinesWithTextInfo>(m_value, m_dist1, m_dist2, m_yOffset,
                                                       m_height, m_autoRotation);
}

CellObjectInfoPtr CSemiCrossLinesWithTextInserter::GetObjectW() const {
    return std::make_shared<CellSemiCrossLinesWithTextInfo>(m_value, m_dist1, m_dist2, m_yOffset,
                                                            m_lineLength, m_autoRotation);
}

void CGradLengthInserter::SetValue(const CString& value1, const CString& value2) {
    m_value1 = value1;
    m_value2 = value2;
}

void CGradLengthInserter::SetDist(double dist1, double dist2) {
    m_dist1 = dist1;
    m_dist2 = dist2;
}

CellObjectInfoPtr CGradLengthInserter::GetObjectW() const {
    return std::make_shared<CellGradLengthInfo>(m_dist1, m_dist2, m_value1, m_value2, m_direction,
                                                m_offset1.first, m_offset1.second, m_offset2.first,
                                                m_offset2.second);
}
