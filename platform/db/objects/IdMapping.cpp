#include "platform/db/objects/IdMapping.h"

Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair) {
    if (pair.key().isNull()) return Acad::eNullObjectId;
    m_pairs[pair.key()] = pair;
    return Acad::eOk;
}

bool AcDbIdMapping::compute(AcDbIdPair& pair) const {
    const auto found = m_pairs.find(pair.key());
    if (found == m_pairs.end()) return false;
    pair = found->second;
    return true;
}

AcDbIdMappingIter::AcDbIdMappingIter(const AcDbIdMapping& mapping)
    : m_mapping(mapping), m_at(mapping.pairs().begin()) {}

void AcDbIdMappingIter::start() { m_at = m_mapping.pairs().begin(); }

bool AcDbIdMappingIter::done() const { return m_at == m_mapping.pairs().end(); }

void AcDbIdMappingIter::next() {
    if (!done()) ++m_at;
}

bool AcDbIdMappingIter::getMap(AcDbIdPair& pair) const {
    if (done()) return false;
    pair = m_at->second;
    return true;
}
