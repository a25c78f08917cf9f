#pragma once
// How the contents drawn in one cell look and where they sit across it.

#include "dezudi/DezudiTypes.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "platform/ge/Vector2d.h"

struct CellObjectStyle {
    // A dezudi::HorizontalMode.
    int align = dezudi::Left;
    // A dezudi::VerticalMode.
    int position = dezudi::Middle;
    CMTextOptItem textOpt;
    CPolyOptItem lineOpt;

    // Turns a rotation in degrees of texts laid along dirX so that they follow the current
    // UCS of the working drawing; left alone when dirX runs along its horizontal rotation.
    static void CorrectTextRotation(double& angle, const AcGeVector2d& dirX);
};
