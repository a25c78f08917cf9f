#pragma once
// The editor's picture: the drawing's model space when the editor opens, then the laying
// template's preview drawing. A left drag never turns it; panning and the wheel stay.

#include <memory>

#include "platform/db/database/Database.h"
#include "plinth/controls/GsPreviewCtrl.h"

namespace wl {

class CGsPreviewCtrlNotRoll : public CGsPreviewCtrl {
public:
    CGsPreviewCtrlNotRoll() = default;
    ~CGsPreviewCtrlNotRoll() override;

    // The block of that name shown on the model-space background; the status of its open,
    // a failure without a database.
    Acad::ErrorStatus LoadPreview(AcDbDatabase* database, const wchar_t* blockName);
    // The drawing's model space shown anew, zoomed to what has extents; the command line
    // tells why it could not be read.
    void LoadTemplatePreview(const CString& path);

protected:
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void Clear();

    std::unique_ptr<AcDbDatabase> m_database;
};

}  // namespace wl
