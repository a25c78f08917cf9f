#pragma once
// Draws a sliding support as the block its record names, keeps the block's place, turn,
// scale and name in step with the record (a block chosen anew replaces the symbol in place,
// one exchanged by hand becomes the record's), and its marking in the optional note.

#include "warmline/plan-nodes/slsupport/SLSupport.h"
#include "warmline/plan-traces/pattern/BlockDriver.h"

namespace wl::plan {

class CSLSupportDriver : public CBlockDriver<CSLSupport> {
public:
    CSLSupportDriver();

    // Drawn bare: the store that follows turns and scales the reference and the graphics
    // step dresses it, each once.
    bool Draw() override;
};

}  // namespace wl::plan
