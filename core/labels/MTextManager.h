#pragma once
// Labels that are multiline texts.

#include "core/labels/EntityLabelManager.h"
#include "platform/db/entities/MText.h"

class CMTextOptItem;

class CMTextManager : public CEntityLabelManager<AcDbMText> {
public:
    // The text's whole contents, format codes included, become the parameter "name".
    virtual bool LoadMText(CKestObject* object, CoreMap& map, AcDbMText* text, LabelInfo& info);
    virtual AcDbMText* CreateMText(CKestObject* object, CoreMap& map) = 0;
    virtual bool UpdateMText(CKestObject* object, CoreMap& map, LabelInfo& newInfo,
                             LabelInfo& oldInfo, AcDbMText* text) = 0;

    // A new text, not yet in a drawing, at the location in the plane z = 0, its height the
    // options' height on paper at the scale 1:`scale`; null on failure.
    AcDbMText* CreateDefaultMText(const CString& text, const AcGePoint2d& location, int scale,
                                  const CMTextOptItem& options) const;
    // A null text is left alone.
    bool UpdateDefaultMText(AcDbMText* mtext, const CString& text, const AcGePoint2d& location,
                            int scale, const CMTextOptItem& options) const;

protected:
    bool LoadTyped(CKestObject* object, CoreMap& map, AcDbMText* label, LabelInfo& info) override {
        return LoadMText(object, map, label, info);
    }
    AcDbMText* CreateTyped(CKestObject* object, CoreMap& map) override {
        return CreateMText(object, map);
    }
    bool UpdateTyped(CKestObject* object, CoreMap& map, LabelInfo& newInfo, LabelInfo& oldInfo,
                     AcDbMText* label) override {
        return UpdateMText(object, map, newInfo, oldInfo, label);
    }
};
