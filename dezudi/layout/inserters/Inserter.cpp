#include "dezudi/layout/inserters/Inserter.h"

#include "dezudi/layout/parts/Part.h"

bool Inserter::Append(const CellObjectStyle& style) {
    if (m_part == nullptr) return false;
    const CellObjectInfoPtr record = GetObjectW();
    if (!record) return false;
    m_part->AddValue(record, style);
    return true;
}

bool Inserter::Append() {
    if (m_part == nullptr) return false;
    const CellObjectInfoPtr record = GetObjectW();
    if (!record) return false;
    m_part->AddValue(record, false);
    return true;
}
