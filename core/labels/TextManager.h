#pragma once
// Labels that are single-line texts; the derived manager supplies all three operations.

#include "core/labels/EntityLabelManager.h"
#include "platform/db/entities/Text.h"

class CTextManager : public CEntityLabelManager<AcDbText> {
public:
    virtual bool LoadText(CKestObject* object, CoreMap& map, AcDbText* text, LabelInfo& info) = 0;
    virtual AcDbText* CreateText(CKestObject* object, CoreMap& map) = 0;
    virtual bool UpdateText(CKestObject* object, CoreMap& map, LabelInfo& newInfo,
                            LabelInfo& oldInfo, AcDbText* text) = 0;

protected:
    bool LoadTyped(CKestObject* object, CoreMap& map, AcDbText* label, LabelInfo& info) override {
        return LoadText(object, map, label, info);
    }
    AcDbText* CreateTyped(CKestObject* object, CoreMap& map) override {
        return CreateText(object, map);
    }
    bool UpdateTyped(CKestObject* object, CoreMap& map, LabelInfo& newInfo, LabelInfo& oldInfo,
                     AcDbText* label) override {
        return UpdateText(object, map, newInfo, oldInfo, label);
    }
};
