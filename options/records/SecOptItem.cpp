/*
 * Applies common options, text style, height and mark sizes to a section mark as one chain that
 * stops at the first refusal.
 */
#include "options/records/SecOptItem.h"

namespace {

// Below this a height is taken for none.
constexpr double kLeastHeight = 0.1;

}  // namespace

void CSecOptItem::Clear() { *this = CSecOptItem(); }

bool CSecOptItem::ApplyOptions(AcDbEntity* entity, AcDbDatabase* database) const {
    KestSection* mark = KestSection::cast(entity);
    return ApplyRestoring(entity, database, mark != nullptr, [&](AcDbDatabase* target) {
        // EntityRestore holds no sizes, so they are saved here and put back by hand when a step
        // fails.
        const KestSectionSizes before = mark->GetSizes();
        AcDbObjectId style;
        const bool applied = ApplyEntityOptions(entity, target) && GetTextStyleId(style, target) &&
                             mark->setTextStyle(style) == Acad::eOk &&
                             (height <= kLeastHeight || mark->setHeight(height) == Acad::eOk) &&
                             mark->SetSizes(sizes) == Acad::eOk;
        if (!applied) mark->SetSizes(before);
        return applied;
    });
}
