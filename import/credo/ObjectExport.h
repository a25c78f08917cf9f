#pragma once
// The export of every CREDO object of the working drawing: each block definition that
// carries attribute definitions and is inserted exactly once is a candidate; those the
// classifier finds to be lines, with a single place in the world, become records after
// whatever the host's list holds.

#include <memory>

#include "import/contract/TopoObject.h"
#include "import/credo/BlockInfo.h"
#include "import/credo/CredoClassifier.h"

namespace credo {

class CTopoBlockHandleAlgorithmI {
public:
    // The definition is open for reading.
    virtual void HandleBlock(const AcDbBlockTableRecord* block) = 0;
    virtual ~CTopoBlockHandleAlgorithmI() = default;
};

// The candidate blocks in the order of the block table; eNullObjectPointer without a
// working database.
void ForEachCredoBlock(CTopoBlockHandleAlgorithmI& handler);

class CCredoObjectBuilder {
public:
    // False for a block that is not a line of a known code or has no points. The classifier
    // is read at the first block.
    bool BuildTopoObject(const CCredoBlockInfo& block, TopoObject& record);

private:
    std::unique_ptr<CCredoClassifier> m_classifier;
};

class CExportAllTopoObjects : public CTopoBlockHandleAlgorithmI {
public:
    explicit CExportAllTopoObjects(TopoObjectList* objects) : m_objects(objects) {}

    // 1006 for no list. A failure leaves the records appended before it.
    void Execute();
    void HandleBlock(const AcDbBlockTableRecord* block) override;

private:
    TopoObjectList* m_objects;
    std::unique_ptr<CCredoObjectBuilder> m_builder;
};

}  // namespace credo
