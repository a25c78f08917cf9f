#pragma once
// The drawing's wipeout settings: whether the frames of wipeouts show. They live in the
// named-object dictionary under "ACAD_WIPEOUT_VARS", as the drawing format keeps them.

#include "platform/db/objects/Object.h"

class AcDbDatabase;

class AcDbWipeoutVariables : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbWipeoutVariables);

public:
    AcDbWipeoutVariables() = default;

    bool showFrame() const { return m_displayFrame != 0; }
    Acad::ErrorStatus setShowFrame(bool show);
    // 0 hides the frames, 1 shows and plots them, 2 shows them without plotting.
    Adesk::Int16 frameMode() const { return m_displayFrame; }
    // eInvalidInput, nothing changed, outside 0 to 2.
    Acad::ErrorStatus setFrameMode(Adesk::Int16 mode);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    Adesk::Int16 m_displayFrame = 1;
};

namespace platform::db {

// Frames show in a drawing that has no settings yet.
bool WipeoutFramesShown(AcDbDatabase& database);
// Makes the settings object when the drawing has none.
Acad::ErrorStatus ShowWipeoutFrames(AcDbDatabase& database, bool show);
// The frame mode of the drawing's settings, 1 without them.
Adesk::Int16 WipeoutFrameMode(AcDbDatabase& database);
Acad::ErrorStatus SetWipeoutFrameMode(AcDbDatabase& database, Adesk::Int16 mode);

}  // namespace platform::db
