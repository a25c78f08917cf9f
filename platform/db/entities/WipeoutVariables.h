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

}  // namespace platform::db
