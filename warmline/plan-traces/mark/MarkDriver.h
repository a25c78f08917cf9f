#pragma once
// Draws an elevation mark as a reference of the red or the black mark block at (X, Y, level),
// keeps its place, level and turn in step with the record, and swaps the block with the
// type. Both blocks come from the mark template the first time the drawing lacks one of them;
// blocks present in the drawing are used as they are, edited or not.

#include <map>

#include "core/drivers/KestDriver.h"
#include "platform/base/strings/CString.h"
#include "warmline/plan-traces/mark/MarkPoint.h"

namespace wl::plan {

class CMarkDriver : public CKestDriver {
public:
    CMarkDriver();
    ~CMarkDriver() override;

    bool Draw() override;

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    // Block name to its definition in the working drawing.
    using BlockMap = std::map<CString, AcDbObjectId>;

    // Both blocks looked up in the drawing, each recorded when found; true when both are.
    bool FindBlocks();
    // The blocks found, or the missing ones copied in from the template.
    bool EnsureBlocks();
    // The object's block in the map, or null.
    AcDbObjectId BlockOf(const CMarkPoint& mark) const;
    CMarkPoint* Current() const;

    BlockMap m_blocks;
};

}  // namespace wl::plan
