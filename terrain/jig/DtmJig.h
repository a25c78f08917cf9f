#pragma once
// Reading the ground mark under the cursor: each cursor position is looked up in one surface
// of a loaded terrain model and the prompt shows its mark, until the user cancels.

#include <memory>

#include "platform/db/entities/Circle.h"
#include "platform/ed/Jig.h"
#include "terrain/model/Dtm.h"

namespace dtm {

class CDtmJig : public AcEdJig {
public:
    // The model must outlive the jig; `design` reads the design surface, else the existing.
    CDtmJig(const CDtm& model, bool design);
    ~CDtmJig() override;
    CDtmJig(const CDtmJig&) = delete;
    CDtmJig& operator=(const CDtmJig&) = delete;

    // Enter starts a fresh prompt line; only a cancel ends it.
    void doIt();

    DragStatus sampler() override;
    Adesk::Boolean update() override { return true; }
    AcDbEntity* entity() const override;

private:
    struct Preview;
    std::unique_ptr<Preview> m_preview;
};

}  // namespace dtm
