#pragma once
// The label manager of one entity kind: the base's three label operations cast the label to
// the kind and go to the kind's own three, which a derived manager supplies.

#include "core/labels/LabelManager.h"

template <class Label>
class CEntityLabelManager : public CLabelManager {
public:
    bool LoadLabel(CKestObject* object, CoreMap& map, AcDbEntity* label, LabelInfo& info) override {
        Label* typed = Label::cast(label);
        return typed != nullptr && LoadTyped(object, map, typed, info);
    }
    AcDbEntity* CreateLabel(CKestObject* object, CoreMap& map) override {
        return CreateTyped(object, map);
    }
    bool UpdateLabel(CKestObject* object, CoreMap& map, LabelInfo& newInfo, LabelInfo& oldInfo,
                     AcDbEntity* label) override {
        Label* typed = Label::cast(label);
        return typed != nullptr && UpdateTyped(object, map, newInfo, oldInfo, typed);
    }

protected:
    virtual bool LoadTyped(CKestObject* object, CoreMap& map, Label* label, LabelInfo& info) = 0;
    virtual Label* CreateTyped(CKestObject* object, CoreMap& map) = 0;
    virtual bool UpdateTyped(CKestObject* object, CoreMap& map, LabelInfo& newInfo,
                             LabelInfo& oldInfo, Label* label) = 0;
};
