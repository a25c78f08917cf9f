/*
 * Turns a box into a centre and a height for the ZOOM command, then either runs the command
 * directly or sends it as text for the document to execute later. The entity walk builds on the
 * direct form, since each view must be in place before the user is prompted.
 */
#include "plinth/view/ViewCentring.h"

#include <algorithm>

#include "platform/base/strings/CString.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandCall.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/Input.h"
#include "plinth/common/SysVarOverrider.h"
#include "plinth/view/ExtentsMarks.h"

namespace cmnAcadDB {

namespace {

struct Frame {
    AcGePoint3d centre;
    double size;
};

Frame FrameOf(const AcDbExtents& box) {
    const double dx = box.maxPoint().x - box.minPoint().x;
    const double dy = box.maxPoint().y - box.minPoint().y;
    return {AcGePoint3d(box.minPoint().x + dx / 2.0, box.minPoint().y + dy / 2.0, 0.0),
            std::max(dx, dy)};
}

// The text is only queued here and the call returns before the view changes.
void Queue(const CString& text) {
    acDocManager->sendStringToExecute(acDocManager->curDocument(), text, true, false, true);
}

}  // namespace

void setCenter(AcDbExtents box, double leastHeight, double scale, bool atOnce) {
    const Frame frame = FrameOf(box);
    // A box 10 by 6 at scale 1.5 gives 10 * 1.5 + 4 = 19; with a least height of 25 the result is
    // 25.
    const double height = std::max(frame.size * scale + 4.0, leastHeight);
    if (atOnce) {
        const ads_point centre = {frame.centre.x, frame.centre.y, frame.centre.z};
        acedCommand(RTSTR, L"._ZOOM", RTSTR, L"_C", RT3DPOINT, centre, RTREAL, height, 0);
        return;
    }
    CString text;
    // The closing space acts as Enter after the height; without it the command would stay waiting
    // at its prompt.
    text.Format(L"._ZOOM _C %.2f,%.2f,%.2f %.2f ", frame.centre.x, frame.centre.y, 0.0, height);
    Queue(text);
}

void setCenterAsynchronous(AcDbExtents box, double scale) {
    const Frame frame = FrameOf(box);
    CString text;
    // The leading \x03 is the cancel character, and each \n confirms one answer.
    text.Format(L"\x03_zoom _c %f,%f\n%f\n", frame.centre.x, frame.centre.y, frame.size * scale);
    Queue(text);
}

void SurfToExtents(const AcDbExtents& box, double leastHeight, double scale, bool atOnce) {
    int echo = 0;
    const CUtlSysVarOverrider quiet(L"CMDECHO", echo, CUtlSysVarOverrider::kReplace);
    setCenter(box, leastHeight, scale, atOnce);
    RectAndPen(box.minPoint(), box.maxPoint(), -1);
}

void SurfToEntity(AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObjectPointer<AcDbEntity> entity(ids[i], AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) continue;
        AcDbExtents extents;
        entity->getGeomExtents(extents);
        SurfToExtents(extents, 0.0, 1.0, true);
        if (i + 1 < ids.length()) {
            int ignored = 0;
            // RTNONE is the bare Enter; a typed number or Esc gives another code and ends the
            // walk.
            if (acedGetInt(L"\nCледующее место вхождения: <показать>\n", &ignored) != RTNONE) {
                acutPrintf(L"\nОтменено пользователем.\n");
                return;
            }
        }
        ads_point click = {0.0, 0.0, 0.0};
        acedGetPoint(nullptr, nullptr, click);
    }
}

}  // namespace cmnAcadDB
