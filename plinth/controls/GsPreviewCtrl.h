#pragma once
// A static control that shows drawing objects through the graphics system in a window of
// its own: pan with the middle button, orbit with the left one, zoom with the wheel, and
// zoom to a dragged rectangle when the caller arms it. The caller adds what it shows to
// view() with model().

#include "platform/db/entities/Entity.h"
#include "platform/ge/Array.h"
#include "platform/gs/Gs.h"
#include "platform/ui/controls/Edit.h"

class CGsPreviewCtrl : public CStatic {
public:
    CGsPreviewCtrl() = default;
    ~CGsPreviewCtrl() override;
    CGsPreviewCtrl(const CGsPreviewCtrl&) = delete;
    CGsPreviewCtrl& operator=(const CGsPreviewCtrl&) = delete;

    // Device, view and models for the window; a second call changes nothing.
    void init(HINSTANCE instance, bool createModel);
    AcGsView* view() const { return m_view; }
    AcGsDevice* device() const { return m_device; }
    AcGsModel* model() const { return m_model; }
    // The caller's model, after the current one is erased; the next setModel or
    // erasePreview destroys it.
    void setModel(AcGsModel* model);
    // Everything off the view; the current model destroyed, owned or not.
    void erasePreview();
    // The direct model deleted, an owned model destroyed, manager and factory forgotten.
    void clearAll();
    // Drawn twice, the dotted XOR rectangle is gone again.
    void RubberRectangle(CPoint first, CPoint second);
    // The control owns the entity from now on; the number it holds.
    int addTempEntity(AcDbEntity* entity);
    int freeTempEntities();

    // Switches for the caller.
    bool m_interactionOff = false;
    bool m_zoomWindowArmed = false;

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMButtonDown(UINT flags, CPoint point);
    afx_msg void OnMButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnSetFocus(CWnd* oldWindow);
    afx_msg void OnDestroy();

protected:
    // For a subclass whose left drag must not turn the view.
    void StopOrbit() { m_orbiting = false; }
    DECLARE_MESSAGE_MAP()

private:
    void Orbit(CPoint point);

    AcGsManager* m_manager = nullptr;
    AcGsClassFactory* m_factory = nullptr;
    AcGsDevice* m_device = nullptr;
    AcGsView* m_view = nullptr;
    AcGsModel* m_model = nullptr;
    AcGsModel* m_directModel = nullptr;
    bool m_modelOwned = false;
    bool m_panning = false;
    bool m_orbiting = false;
    CPoint m_start;
    bool m_bandActive = false;
    bool m_bandDrawn = false;
    CPoint m_bandCorner;
    AcArray<AcDbEntity*> m_tempEntities{0, 8};
};
