#pragma once
// Labels that are masked notes.

#include "core/labels/EntityLabelManager.h"
#include "notes/KestNotes/KestMaskTNote.h"

class CMTextOptItem;

class CNoteManager : public CEntityLabelManager<KestMaskTNote> {
public:
    // The note's whole contents, format codes included, become the parameter "name".
    virtual bool LoadNote(CKestObject* object, CoreMap& map, KestMaskTNote* note, LabelInfo& info);
    virtual KestMaskTNote* CreateNote(CKestObject* object, CoreMap& map) = 0;
    virtual bool UpdateNote(CKestObject* object, CoreMap& map, LabelInfo& newInfo,
                            LabelInfo& oldInfo, KestMaskTNote* note) = 0;

    // A new simple note, not yet in a drawing, with its leader `distance` long and its text
    // height the options' height on paper at the scale 1:`scale`; null on failure.
    KestMaskTNote* CreateDefaultNote(const CString& text, const AcGePoint2d& point, int scale,
                                     const CMTextOptItem& options, double distance) const;
    // A null note is left alone.
    bool UpdateDefaultNote(KestMaskTNote* note, const CString& text, const AcGePoint2d& point,
                           int scale, const CMTextOptItem& options) const;

protected:
    bool LoadTyped(CKestObject* object, CoreMap& map, KestMaskTNote* label,
                   LabelInfo& info) override {
        return LoadNote(object, map, label, info);
    }
    KestMaskTNote* CreateTyped(CKestObject* object, CoreMap& map) override {
        return CreateNote(object, map);
    }
    bool UpdateTyped(CKestObject* object, CoreMap& map, LabelInfo& newInfo, LabelInfo& oldInfo,
                     KestMaskTNote* label) override {
        return UpdateNote(object, map, newInfo, oldInfo, label);
    }
};
