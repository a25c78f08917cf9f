/*
 * Adds the title's identifier and mode as two rows bound to CTitle's setters; a null group adds
 * nothing, otherwise the object must be a CTitle.
 */
#include "converters/startui/fillers/TitleFiller.h"

#include "converters/start/Title.h"

namespace start {

void CTitleFiller::Fill(CMFCPropertyGridProperty* group, CBaseData* object) {
    if (group == nullptr) return;
    const auto& title = static_cast<const CTitle&>(*object);
    AddText(group, L"Маркировка", L"Уникальни идентификатор таблицы", CString(title.GetId()),
            Setter(&CTitle::SetId));
    AddInteger(group, L"Режим", L"Номер режима", title.GetMode(), Setter(&CTitle::SetMode));
}

}  // namespace start
