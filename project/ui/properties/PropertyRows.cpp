#include "project/ui/properties/PropertyRows.h"

#include "controls/ValueProperties.h"
#include "platform/ui/controls/PropertyGrid.h"

namespace kest::project {

void AddPropertyRows(CMFCPropertyGridProperty* group, std::initializer_list<PropertyRow> rows) {
    if (group == nullptr) return;
    for (const PropertyRow& row : rows) {
        CMFCPropertyGridProperty* added =
            row.plain
                ? new CMFCPropertyGridProperty(row.caption, COleVariant(row.value), row.description)
                : new kest::controls::CStringProperty(row.caption, row.description, row.value);
        added->AllowEdit(row.editable ? TRUE : FALSE);
        group->AddSubItem(added);
    }
    group->Expand(TRUE);
}

}  // namespace kest::project
