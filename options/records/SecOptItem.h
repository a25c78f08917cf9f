#pragma once
// The options of section marks: the text options and the mark's eight sizes, which the
// string form leaves out.

#include "notes/KestSection/KestSection.h"
#include "options/records/TextOptItem.h"

class CSecOptItem : public CTextOptItem {
public:
    void Clear() override;
    // For a section mark only: the entity options, the text style, the height and the sizes.
    bool ApplyOptions(AcDbEntity* entity, AcDbDatabase* database = nullptr) const override;

    KestSectionSizes sizes;
};
