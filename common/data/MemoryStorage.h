#pragma once
// The property storage that keeps its properties in memory only.

#include "common/data/PropertyStorage.h"

namespace Serialization {

class CMemoryStorage : public CBasePropStorage {
public:
    CMemoryStorage();
    CMemoryStorage(const CMemoryStorage& other);
    CMemoryStorage& operator=(const CMemoryStorage& other);
    ~CMemoryStorage() override;

    void Flush() override;
};

}  // namespace Serialization
