#include "dezudi/layout/inserters/HeadInserters.h"

#include <memory>

CellObjectInfoPtr CHeadInserter::GetObjectW() const {
    return std::make_shared<CellHeadInfo>(m_value, m_horizMode, m_horizOffset);
}

void CHeadGradLengthInserter::SetValue(const CString& value1, const CString& value2) {
    m_value1 = value1;
    m_value2 = value2;
}

CellObjectInfoPtr CHeadGradLengthInserter::GetObjectW() const {
    return std::make_shared<CellHeadGradLengthInfo>(m_value1, m_value2, m_horizOffset,
                                                    m_vertOffset);
}
