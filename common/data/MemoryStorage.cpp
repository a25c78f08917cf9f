/*
 * Gives the base storage a concrete form: copying is left to the base, and Flush has nothing to
 * write out.
 */
#include "common/data/MemoryStorage.h"

namespace Serialization {

CMemoryStorage::CMemoryStorage() = default;
CMemoryStorage::CMemoryStorage(const CMemoryStorage& other) = default;
CMemoryStorage& CMemoryStorage::operator=(const CMemoryStorage& other) = default;
CMemoryStorage::~CMemoryStorage() = default;

void CMemoryStorage::Flush() {}

}  // namespace Serialization
