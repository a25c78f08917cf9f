#pragma once
// Writes a drawn cross-section: the frame as its main entity, the section drawn anew at each
// store (the old drawing erased only once the new one stands), the marks that let it be read
// back, and its caption, the project number twice, above the frame.

#include "core/drivers/KestDriver.h"
#include "core/labels/MTextManager.h"
#include "platform/ge/Point2d.h"

namespace wl {

class CTraceCutObj;

class CTraceCutMTextManager : public CMTextManager {
public:
    explicit CTraceCutMTextManager(const AcGePoint2d* labelPoint) : m_labelPoint(labelPoint) {}

    CString GetLableKey() override { return L"WL_TRACE_CUT_TEXT"; }
    CString GetLableClass() override { return L"MTEXT"; }
    int GetLableType() override { return 2; }
    // The number is the caption's first half before " - "; none for a caption below three
    // characters.
    bool LoadMText(CKestObject* object, CoreMap& map, AcDbMText* text, LabelInfo& info) override;
    AcDbMText* CreateMText(CKestObject* object, CoreMap& map) override;
    bool UpdateMText(CKestObject* object, CoreMap& map, LabelInfo& newInfo, LabelInfo& oldInfo,
                     AcDbMText* text) override;

    // The caption of the object whose main entity this is, when it has one.
    bool FindLabel(AcDbEntity* entity, AcDbObjectId& label) const;

private:
    const AcGePoint2d* m_labelPoint;
};

class CTraceCutDriver : public CKestDriver {
public:
    CTraceCutDriver();

    // A square frame at the project's position; the store gives it its size.
    bool Draw() override;

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CTraceCutObj* Current() const;
    CTraceCutMTextManager* Labels() const;
    // Everything the object showed but its caption goes; the new entities follow the caption.
    void ReplaceDrawing(AcDbEntity* frame, const AcDbObjectIdArray& drawn) const;

    AcGePoint2d m_labelPoint{0.0, 0.0};
};

}  // namespace wl
