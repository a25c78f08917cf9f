/*
 * Prepares an open drawing with a loaded, current draft, then lets a test draw an owner line,
 * create a channel or drainage for its handle and read back the resulting polyline. Creation goes
 * through the draft's own collections. Reading and editing go by object id and open the polyline
 * just for the length of the call, so no entity stays open between steps.
 */
#pragma once
// A drawing with a session for the channel and drainage tests: owner lines to hang the
// companions on, and the polylines and stored data they leave in the drawing.

#include <memory>

#include "platform/db/entities/Polyline.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/plan-traces/canal/CanalCollection.h"
#include "warmline/plan-traces/canal/DrainageCollection.h"
#include "warmline/plan-traces/tests/UserEdits.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/session/tests/ScopedOption.h"

namespace companiontest {

inline AcGePoint2dArray Points(std::initializer_list<AcGePoint2d> points) {
    AcGePoint2dArray array;
    for (const AcGePoint2d& point : points) array.append(point);
    return array;
}

// Compares point by point in order, so the same ring begun at another vertex is not equal: 0,0
// then 10,0 differs from 10,0 then 0,0.
inline bool SamePoints(const AcGePoint2dArray& a, const AcGePoint2dArray& b) {
    if (a.length() != b.length()) return false;
    for (int i = 0; i < a.length(); ++i)
        if (a[i].distanceTo(b[i]) > 1e-9) return false;
    return true;
}

class CompanionDrawing : protected plantest::UserEdits, public drafttest::DraftDrawing {
protected:
    // The layer options below are members, so they are already in force when this body opens the
    // drawing and loads the draft.
    CompanionDrawing() {
        OpenNew();
        LoadDraft();
        host.currentDraft = draft.get();
    }

    wl::plan::CCanalCollection& Canals() { return draft->GetCanalCollection(); }
    wl::plan::CDrainageCollection& Drainages() { return draft->GetDrainageCollection(); }

    AcDbHandle OwnerLine(double y = 0) {
        const AcDbObjectId id = AddLine(0, y, 10, y);
        return id.handle();
    }

    std::shared_ptr<wl::plan::CCanal> MakeCanal(const AcDbHandle& owner,
                                                const AcGePoint2dArray& outline) {
        auto canal = std::make_shared<wl::plan::CCanal>(owner);
        canal->SetOutline(outline);
        // The outline is set before this call so that the object is complete when it is created. A
        // helper that returns a value cannot use ASSERT, so after a failure the test still
        // receives the object and goes on.
        EXPECT_TRUE(Canals().CreateObject(canal));
        return canal;
    }

    std::shared_ptr<wl::plan::CDrainage> MakeDrainage(const AcDbHandle& owner,
                                                      const AcGePoint2d& start,
                                                      const AcGePoint2d& end) {
        auto drainage = std::make_shared<wl::plan::CDrainage>(owner);
        drainage->SetStart(start);
        drainage->SetEnd(end);
        EXPECT_TRUE(Drainages().CreateObject(drainage));
        return drainage;
    }

    static AcGePoint2dArray Vertices(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
        AcGePoint2dArray points;
        // A polyline that cannot be opened gives an empty array, so a test sees a wrong number of
        // points instead of reading through a bad pointer.
        if (polyline.openStatus() != Acad::eOk) return points;
        for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
            AcGePoint2d point;
            polyline->getPointAt(i, point);
            points.append(point);
        }
        return points;
    }

    // The user's edit of a polyline, as a grip or PEDIT leaves it.
    template <class Edit>
    static void EditPolyline(const AcDbObjectId& id, Edit edit) {
        // The polyline is open for write until the helper returns, so the edit must work on the
        // reference it is given and not open the same entity again.
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
        ASSERT_EQ(polyline.openStatus(), Acad::eOk);
        edit(*polyline);
    }

    wltest::ScopedOption<CEntOptItem> canalOptions{L"canal-opt", L"canal-wall-opt",
                                                   Options(L"ВЛ_ТРАССА_КАНАЛ")};
    wltest::ScopedOption<CEntOptItem> drainageOptions{L"drainage-opt", L"drainage-opt",
                                                      Options(L"ВЛ_ТРАССА_ДРЕНАЖ")};

private:
    static CEntOptItem Options(const wchar_t* layer) {
        CEntOptItem options;
        options.layer = layer;
        return options;
    }
};

}  // namespace companiontest
