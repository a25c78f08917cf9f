#pragma once
// System variables that belong to the editor session rather than to a drawing.

#include "platform/ge/Point3d.h"
#include "platform/ge/Vector3d.h"

namespace platform::ed {

// The view of the session's drawing window: a plan view of the world XY plane, turned by
// the twist (the drawing appears turned counter-clockwise by it). Callers read it through
// VIEWCTR, VIEWSIZE, SCREENSIZE and the other view variables, and acedGetCurrentView;
// only the view layer and the session set it.
struct View {
    AcGePoint3d center;   // world coordinates
    double height = 9.0;  // drawing units from the window's bottom to its top
    double twist = 0.0;   // radians
    // Display coordinates have their origin here and look back along the direction.
    AcGePoint3d target;
    AcGeVector3d direction = AcGeVector3d::kZAxis;
    double lensLength = 50.0;
    double frontClip = 0.0;
    double backClip = 0.0;
    // Set by a view of a layout's paper.
    bool paperspace = false;
    // Until the session gives it a window there are no pixels to convert to.
    int widthPixels = 0;
    int heightPixels = 0;
};

struct SessionVariables {
    short cmdecho = 1;
    // 1: one drawing at a time; the document manager refuses to open a second one.
    short sdi = 0;
    // 2: the one viewport of model space; 1: a layout's paper.
    short cvport = 2;
    // The running object snaps; points typed at a prompt are taken as typed whatever it holds.
    short osmode = 4133;
    // 1 draws picked points square to the UCS axes from the last one; typed points stay as
    // typed.
    short orthomode = 0;
    View view;
};

SessionVariables& sessionVariables();

}  // namespace platform::ed
