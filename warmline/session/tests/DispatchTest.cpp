#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/Face.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Point.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/ge/Matrix3d.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/canal/CanalCollection.h"
#include "warmline/plan-traces/charpoint/CharPointCollection.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-objects/valve/ProfValveCollection.h"
#include "warmline/scheme/charpoint/SchCharPointCollection.h"
#include "warmline/scheme/net/SchNetCollection.h"
#include "warmline/scheme/scompensator/SchSCompensator.h"
#include "warmline/session/WLDraftImpl.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using drafttest::DraftDrawing;

// A loaded session on an empty drawing: what turns up is the database reactor's business.
class Dispatch : public DraftDrawing {
protected:
    Dispatch() {
        OpenNew();
        LoadDraft();
    }

    // Appends the entity already carrying the applications' data.
    AcDbObjectId Appended(AcDbEntity* entity, std::vector<const wchar_t*> applications) {
        for (const wchar_t* application : applications) {
            ArxDbgAppXdata data(application, db);
            data.setInteger(1, 1);
            EXPECT_EQ(data.setXdata(entity), Acad::eOk);
        }
        return Add(entity);
    }

    // Writes the application's data on an entity of the drawing.
    void WriteData(const AcDbObjectId& id, const wchar_t* application) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        ArxDbgAppXdata data(application, db);
        data.setInteger(1, 2);
        EXPECT_EQ(data.setXdata(entity.object()), Acad::eOk);
    }

    // A diagram net's parameters on a line, as a net of no pipe lines stores them.
    void WriteNetData(const AcDbObjectId& id) {
        CoreMap map;
        wl::scheme::CSchNet().Data2Map(map, CKestObject::eXData);
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        EXPECT_TRUE(kest::core::text::StoreParamXData(entity.object(), L"WL_SCH_NET", 0, map));
    }

    AcDbPolyline* Polyline() {
        auto* polyline = new AcDbPolyline;
        polyline->addVertexAt(0, AcGePoint2d(0, 0));
        polyline->addVertexAt(1, AcGePoint2d(1, 0));
        return polyline;
    }

    AcDbBlockReference* Insert() { return new AcDbBlockReference(AcGePoint3d(), Block()); }
};

TEST_F(Dispatch, EachClassHandsTheEntityToItsFirstCandidate) {
    auto& d = *draft;
    struct Case {
        AcDbEntity* entity;
        std::vector<const wchar_t*> applications;
        wl::CKestBaseReactorWL& expected;
    };
    const Case cases[] = {
        {new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)),
         {L"WL_SCH_NET", L"WL_TRACE"},
         d.GetTraceCollection()},
        {new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)),
         {L"WL_SCH_NET"},
         d.GetSchNetCollection()},
        {Polyline(), {L"WL_TRACE_CUT", L"WL_CANAL"}, d.GetCanalCollection()},
        {Polyline(), {L"WL_ProfJack"}, d.GetProfCompensatorCollection()},
        {Insert(), {L"WL_PROFJACK"}, d.GetProfCompensatorCollection()},
        {Insert(), {L"WL_ProfValve", L"WL_CPNT"}, d.GetCharPointCollection()},
        {new AcDbEllipse(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5),
         {L"WL_PROFILE_CONNECTION"},
         d.GetProfConnectCollection()},
        {new AcDbCircle(AcGePoint3d(), AcGeVector3d::kZAxis, 1.0),
         {L"WL_SCH_CHAR_POINT"},
         d.GetSchCharPointCollection()},
        {new AcDbPoint(AcGePoint3d()), {L"WL_SCH_SCOMPENSATOR"}, d.GetSchSCompensatorCollection()},
    };
    int total = 0;
    for (const Case& c : cases) {
        const int before = c.expected.GetChangesCount();
        Appended(c.entity, c.applications);
        EXPECT_EQ(c.expected.GetChangesCount(), before + 1) << c.expected.GetClassName();
        EXPECT_EQ(d.GetChangesCount(), ++total) << c.expected.GetClassName();
    }
}

TEST_F(Dispatch, AnEntityOfAnotherClassOrWithoutDataIsNobodys) {
    // A polyline with the data of block and line kinds, a line without any. Application
    // names are the same whatever their case, so the compensator's two forms are told apart
    // by the class alone.
    Appended(Polyline(), {L"WL_SCH_COMPENSATOR", L"WL_CPNT", L"WL_TRACE"});
    Appended(new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)), {});
    Appended(new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)), {L"WL_CANAL"});
    EXPECT_EQ(draft->GetChangesCount(), 0);
    draft->GetImpl().objectAppended(db, nullptr);
    draft->GetImpl().objectModified(db, nullptr);
    EXPECT_EQ(draft->GetChangesCount(), 0);
}

// A candidate that watches the entity already passes it on to the next one of its class that
// the entity carries data of; the others are not asked.
TEST_F(Dispatch, AWatchingCandidateLeavesTheEntityToTheNext) {
    auto& traces = draft->GetTraceCollection();
    auto& nets = draft->GetSchNetCollection();
    const AcDbObjectId line = Appended(new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)), {});
    ASSERT_TRUE(traces.ConnectObject(line, false));
    const int traceChanges = traces.GetChangesCount();
    WriteData(line, L"WL_TRACE");
    WriteData(line, L"WL_SCH_NET");
    EXPECT_EQ(nets.GetChangesCount(), 1);
    EXPECT_EQ(traces.GetChangesCount(), traceChanges + 1);  // its own reactor's modification
    EXPECT_EQ(draft->GetChangesCount(), traceChanges + 2);
}

// Told of a new label, the session leaves it; told of a changed one, it takes it up.
TEST_F(Dispatch, ASectionLabelCountsWhenModifiedNotWhenAppended) {
    auto& labels = *draft->GetImpl().TraceSectionReactor.Reactor();
    const AcDbObjectId id = Appended(new AcDbText(AcGePoint3d(), L"1"), {});
    WriteData(id, L"WL_TRACE_SEC");
    // Taken up and then let go, so that the next notices find it unwatched.
    draft->Apply(L"");
    labels.DisconnectAll();
    ASSERT_EQ(labels.GetChangesCount(), 0);
    AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
    draft->GetImpl().objectAppended(db, text.object());
    EXPECT_EQ(labels.GetChangesCount(), 0);
    draft->GetImpl().objectModified(db, text.object());
    EXPECT_EQ(labels.GetChangesCount(), 1);
}

TEST_F(Dispatch, DataWrittenLaterOnAnEntityIsTakenUp) {
    const AcDbObjectId line = AddLine(0, 0, 5, 0);
    EXPECT_EQ(draft->GetChangesCount(), 0);
    WriteNetData(line);
    EXPECT_EQ(draft->GetSchNetCollection().GetChangesCount(), 1);
    // Applied, the net line is the collection's and watched.
    draft->Apply(L"COPY");
    AcDbObjectIdArray ids;
    draft->GetSchNetCollection().GetObjectIds(ids);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], line);
    EXPECT_TRUE(draft->GetSchNetCollection().IsConnected(line));
}

// The kinds the session hands unwatched entities to, each by its entity class and its
// application's name as the kind writes it.
enum class Shape { kLine, kPolyline, kInsert, kEllipse, kCircle, kPoint, kText };

using KindOf = wl::CKestBaseReactorWL& (*)(wl::CWLDraftImpl&);

template <wl::DraftSlot Slot>
wl::CKestBaseReactorWL& Kind(wl::CWLDraftImpl& draft) {
    return *draft.parts[static_cast<std::size_t>(Slot)].Reactor();
}

struct KindRow {
    Shape shape;
    const wchar_t* application;
    KindOf kind;
};

const KindRow kKinds[] = {
    {Shape::kLine, L"WL_TRACE", &Kind<wl::DraftSlot::TraceCollection>},
    {Shape::kLine, L"WL_SCH_NET", &Kind<wl::DraftSlot::SchNetCollection>},
    {Shape::kPolyline, L"WL_DRAINAGE", &Kind<wl::DraftSlot::DrainageCollection>},
    {Shape::kPolyline, L"WL_CANAL", &Kind<wl::DraftSlot::CanalCollection>},
    {Shape::kPolyline, L"WL_ProfCharPnt", &Kind<wl::DraftSlot::ProfCharPntCollection>},
    {Shape::kPolyline, L"WL_ProfHouse", &Kind<wl::DraftSlot::ProfAbonentCollection>},
    {Shape::kPolyline, L"WL_ProfWell", &Kind<wl::DraftSlot::ProfCameraCollection>},
    {Shape::kPolyline, L"WL_ProfTrace", &Kind<wl::DraftSlot::ProfTraceCollection>},
    {Shape::kPolyline, L"WL_ProfJack", &Kind<wl::DraftSlot::ProfCompensatorCollection>},
    {Shape::kPolyline, L"WL_SCH_FIX_SUP", &Kind<wl::DraftSlot::SchFixSupCollection>},
    {Shape::kPolyline, L"WL_TRACE_CUT", &Kind<wl::DraftSlot::TraceCutCollection>},
    {Shape::kInsert, L"WL_FIXEDSUPPORT", &Kind<wl::DraftSlot::FixedSupportCollection>},
    {Shape::kInsert, L"WL_INTERSECTION", &Kind<wl::DraftSlot::IntersectCollection>},
    {Shape::kInsert, L"WL_CPNT", &Kind<wl::DraftSlot::CharPointCollection>},
    {Shape::kInsert, L"WL_MARK", &Kind<wl::DraftSlot::MarkPointCollection>},
    {Shape::kInsert, L"WL_PCOMPENSATOR", &Kind<wl::DraftSlot::CompensatorCollection>},
    {Shape::kInsert, L"WL_PUMP_PLANT", &Kind<wl::DraftSlot::PumpPlantCollection>},
    {Shape::kInsert, L"WL_OVERFALL", &Kind<wl::DraftSlot::OverfallCollection>},
    {Shape::kInsert, L"WL_SLSUPPORT", &Kind<wl::DraftSlot::SLSupportCollection>},
    {Shape::kInsert, L"WL_ConsumerPoint", &Kind<wl::DraftSlot::ConsumerPointCollection>},
    {Shape::kInsert, L"WL_SourcePoint", &Kind<wl::DraftSlot::SourcePointCollection>},
    {Shape::kInsert, L"WL_THERMAL_UNIT", &Kind<wl::DraftSlot::CameraCollection>},
    {Shape::kInsert, L"WL_PROFILE_PUMPPLANT", &Kind<wl::DraftSlot::ProfPumpPlantCollection>},
    {Shape::kInsert, L"WL_PROF_SUPPORT", &Kind<wl::DraftSlot::ProfSupportCollection>},
    {Shape::kInsert, L"WL_PROF_FIXED_SUPPORT", &Kind<wl::DraftSlot::ProfFixedSupportCollection>},
    {Shape::kInsert, L"WL_PROFJACK", &Kind<wl::DraftSlot::ProfCompensatorCollection>},
    {Shape::kInsert, L"WL_SCH_COMPENSATOR", &Kind<wl::DraftSlot::SchCompensatorCollection>},
    {Shape::kInsert, L"WL_SCH_THERMAL_UNIT", &Kind<wl::DraftSlot::SchTUnitCollection>},
    {Shape::kInsert, L"WL_ProfValve", &Kind<wl::DraftSlot::ProfValveCollection>},
    {Shape::kEllipse, L"WL_PROFILE_INTERSECTION", &Kind<wl::DraftSlot::ProfIntersectCollection>},
    {Shape::kEllipse, L"WL_PROFILE_CONNECTION", &Kind<wl::DraftSlot::ProfConnectCollection>},
    {Shape::kCircle, L"WL_SCH_CHAR_POINT", &Kind<wl::DraftSlot::SchCharPointCollection>},
    {Shape::kPoint, L"WL_SCH_OVERFALL", &Kind<wl::DraftSlot::SchOverfallCollection>},
    {Shape::kPoint, L"WL_SCH_SCOMPENSATOR", &Kind<wl::DraftSlot::SchSCompensatorCollection>},
    {Shape::kText, L"WL_TRACE_SEC", &Kind<wl::DraftSlot::TraceSectionReactor>},
};

// The name with its ASCII letters in one case.
std::wstring InCase(const wchar_t* name, bool upper) {
    std::wstring text(name);
    for (wchar_t& ch : text) {
        if (upper && ch >= L'a' && ch <= L'z') ch = static_cast<wchar_t>(ch - 32);
        if (!upper && ch >= L'A' && ch <= L'Z') ch = static_cast<wchar_t>(ch + 32);
    }
    return text;
}

class DispatchOfKinds : public Dispatch {
protected:
    AcDbEntity* Make(Shape shape) {
        switch (shape) {
            case Shape::kLine:
                return new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0));
            case Shape::kPolyline:
                return Polyline();
            case Shape::kInsert:
                return Insert();
            case Shape::kEllipse:
                return new AcDbEllipse(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0),
                                       0.5);
            case Shape::kCircle:
                return new AcDbCircle(AcGePoint3d(), AcGeVector3d::kZAxis, 1.0);
            case Shape::kPoint:
                return new AcDbPoint(AcGePoint3d());
            case Shape::kText:
                break;
        }
        return new AcDbText(AcGePoint3d(), L"1");
    }

    // The one kind's count and the session's both grew by one since the last call.
    void ExpectHeardOnceBy(wl::CKestBaseReactorWL& kind) {
        EXPECT_EQ(kind.GetChangesCount(), ++kindChanges[&kind]) << kind.GetClassName();
        EXPECT_EQ(draft->GetChangesCount(), ++total) << kind.GetClassName();
    }
    void ExpectHeardByNone() { EXPECT_EQ(draft->GetChangesCount(), total); }

    std::map<const wl::CKestBaseReactorWL*, int> kindChanges;
    int total = 0;
};

// Names are the same whatever their letters' case: each form reaches the kind, as added with
// the data and as data written later on an entity of the drawing.
TEST_F(DispatchOfKinds, EveryKindTakesAnEntityOfItsClassWithItsDataInAnyCase) {
    for (const KindRow& row : kKinds) {
        wl::CKestBaseReactorWL& kind = row.kind(draft->GetImpl());
        for (const std::wstring& name :
             {std::wstring(row.application), InCase(row.application, true),
              InCase(row.application, false)}) {
            SCOPED_TRACE(platform::WideToUtf8(name));
            // Section labels are taken up when changed, never when added.
            if (row.shape != Shape::kText) {
                Appended(Make(row.shape), {name.c_str()});
                ExpectHeardOnceBy(kind);
            }
            const AcDbObjectId bare = Appended(Make(row.shape), {});
            ExpectHeardByNone();
            WriteData(bare, name.c_str());
            ExpectHeardOnceBy(kind);
        }
    }
}

// A name that holds, starts or ends a kind's name, or has one letter of another alphabet
// that looks the same, is another application's.
TEST_F(DispatchOfKinds, DataOfOtherApplicationsOnlyReachesNoKind) {
    const AcDbObjectId insert =
        Appended(Insert(), {L"WL_CPNTX", L"WL_CPN", L"XWL_CPNT", L"WL_\x0421PNT", L"KEST_WL"});
    ExpectHeardByNone();
    WriteData(insert, L"WL_TRACE");
    ExpectHeardByNone();
    WriteData(insert, L"wl_cpnt");
    ExpectHeardOnceBy(draft->GetCharPointCollection());
}

// What is heard follows the data an undo or a redo leaves; an erased entity is still heard by
// its kind, which takes nothing of it when applied.
TEST_F(DispatchOfKinds, UndoAndRedoAreHeardAsTheDataTheyLeave) {
    auto& traces = draft->GetTraceCollection();
    const AcDbObjectId line =
        Appended(new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)), {L"KEST_WL"});
    ExpectHeardByNone();
    const auto erase = [&](const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        ASSERT_EQ(entity->erase(), Acad::eOk);
    };
    const auto applied = [&] {
        draft->Apply(L"");
        EXPECT_EQ(draft->GetChangesCount(), 0);
        kindChanges.clear();
        total = 0;
    };

    db->undoLog().beginGroup();
    WriteData(line, L"Wl_Trace");
    erase(line);
    db->undoLog().endGroup();
    ExpectHeardOnceBy(traces);
    applied();
    EXPECT_EQ(traces.GetCount(), 0u);
    EXPECT_FALSE(traces.IsConnected(line));

    ASSERT_EQ(db->undoLog().undo(), Acad::eOk);  // back, without the trace's data
    ExpectHeardByNone();
    ASSERT_EQ(db->undoLog().redo(), Acad::eOk);  // erased again, with it
    ExpectHeardOnceBy(traces);
    applied();

    const AcDbObjectId insert = Appended(Insert(), {L"wl_ProfValve"});
    ExpectHeardOnceBy(draft->GetProfValveCollection());
    db->undoLog().beginGroup();
    erase(insert);
    db->undoLog().endGroup();
    applied();
    ASSERT_EQ(db->undoLog().undo(), Acad::eOk);  // back with its data
    ExpectHeardOnceBy(draft->GetProfValveCollection());
}

// A profile crossing its collection watches is its entity reactor's: modified, it is
// recorded once.
TEST_F(DraftDrawing, AWatchedCrossingIsNotRecordedAgain) {
    OpenNew();
    const AcDbObjectId crossing = AddCrossing();
    auto& loaded = LoadDraft();
    ASSERT_TRUE(loaded.GetProfIntersectCollection().IsConnected(crossing));
    {
        AcDbObjectPointer<AcDbEntity> ellipse(crossing, AcDb::kForWrite);
        ellipse->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 5, 0)));
    }
    EXPECT_EQ(loaded.GetProfIntersectCollection().GetChangesCount(), 1);
    EXPECT_EQ(loaded.GetChangesCount(), 1);
}

TEST_F(DraftDrawing, WithoutTheTerrainOptionAndWithoutAGraphThereIsNoMark) {
    OpenNew();
    AddLine(0, 0, 10, 0, 100, L"WL_TRACE");
    auto& loaded = LoadDraft();
    bool& dynamic = wl::OptionValue<bool>(L"mark-opt", L"use-dynamic-DTM");
    const bool was = dynamic;
    double mark = -1.0;
    dynamic = false;
    EXPECT_FALSE(loaded.GetMark(AcGePoint2d(5, 0), mark, true));
    EXPECT_EQ(loaded.GetImpl().traceGraph, nullptr);
    // The trace model asks the session.
    EXPECT_FALSE(loaded.GetTraceModel().GetMark(kest::geometry::CPoint2d(5, 0), mark, false));
    // With the graph built, the marks on the trace answer; this trace carries none.
    ASSERT_NE(loaded.GetTraceGraph(), nullptr);
    EXPECT_FALSE(loaded.GetMark(AcGePoint2d(5, 0), mark, true));
    // The terrain model without surfaces knows no mark either.
    dynamic = true;
    EXPECT_FALSE(loaded.GetMark(AcGePoint2d(5, 0), mark, true));
    dynamic = was;
    EXPECT_EQ(mark, -1.0);
}

TEST_F(DraftDrawing, TheTraceModelAsksTheSessionForMarks) {
    OpenNew();
    // A design surface rising from 10 to 20 along y: one triangle, its last corner twice.
    Add(new AcDbFace(AcGePoint3d(0, 0, 10), AcGePoint3d(100, 0, 10), AcGePoint3d(100, 100, 20),
                     AcGePoint3d(100, 100, 20)));
    bool& dynamic = wl::OptionValue<bool>(L"mark-opt", L"use-dynamic-DTM");
    const bool was = dynamic;
    dynamic = true;
    const kest::geometry::CPoint2d at(50, 25);
    double viaModel = 0.0;
    const wl::CWLDraft unloaded(L"c:\\b.dwg");
    EXPECT_FALSE(const_cast<wl::CWLDraft&>(unloaded).GetTraceModel().GetMark(at, viaModel, true));
    auto& loaded = LoadDraft();
    ASSERT_TRUE(loaded.GetDtm().Load({L"0"}, {}));
    double direct = 0.0;
    ASSERT_TRUE(loaded.GetDtm().GetMark(AcGePoint2d(50, 25), direct, true));
    EXPECT_TRUE(loaded.GetTraceModel().GetMark(at, viaModel, true));
    EXPECT_DOUBLE_EQ(viaModel, direct);
    EXPECT_NEAR(direct, 12.5, 1e-9);
    // No existing surface.
    EXPECT_FALSE(loaded.GetTraceModel().GetMark(at, viaModel, false));
    dynamic = was;
}

// The terrain model follows its faces as the user's edits and undo leave them: a profile drawn
// after the survey was moved or changed takes the ground as it stands.
TEST_F(DraftDrawing, TheTerrainModelFollowsItsFacesAsTheyChange) {
    OpenNew();
    // A design surface over (0,0)-(100,100), flat at 10.
    const AcDbObjectId face =
        Add(new AcDbFace(AcGePoint3d(0, 0, 10), AcGePoint3d(100, 0, 10), AcGePoint3d(100, 100, 10),
                         AcGePoint3d(100, 100, 10)));
    auto& loaded = LoadDraft();
    ASSERT_TRUE(loaded.SetDtmLayers({L"0"}, {}));
    const auto markAt = [&](double x) -> std::optional<double> {
        double mark = 0.0;
        if (!loaded.GetDtm().GetMark(AcGePoint2d(x, 25), mark, true)) return std::nullopt;
        return mark;
    };
    const auto edit = [&](const std::function<void(AcDbEntity&)>& change) {
        db->undoLog().beginGroup();
        {
            AcDbObjectPointer<AcDbEntity> entity(face, AcDb::kForWrite);
            ASSERT_EQ(entity.openStatus(), Acad::eOk);
            change(*entity.object());
        }
        db->undoLog().endGroup();
    };
    const auto move = [](double x, double z) {
        return [=](AcDbEntity& entity) {
            entity.transformBy(AcGeMatrix3d::translation(AcGeVector3d(x, 0, z)));
        };
    };
    EXPECT_EQ(markAt(75), 10.0);
    edit(move(0, 2));
    EXPECT_EQ(markAt(75), 12.0);
    edit(move(200, 0));
    EXPECT_EQ(markAt(75), std::nullopt);
    EXPECT_EQ(markAt(275), 12.0);
    ASSERT_EQ(db->undoLog().undo(), Acad::eOk);
    EXPECT_EQ(markAt(75), 12.0);
    edit([](AcDbEntity& entity) { ASSERT_EQ(entity.erase(), Acad::eOk); });
    EXPECT_EQ(markAt(75), std::nullopt);
    ASSERT_EQ(db->undoLog().undo(), Acad::eOk);
    EXPECT_EQ(markAt(75), 12.0);
    Add(new AcDbFace(AcGePoint3d(400, 0, 30), AcGePoint3d(500, 0, 30), AcGePoint3d(500, 100, 30),
                     AcGePoint3d(500, 100, 30)));
    EXPECT_EQ(markAt(475), 30.0);
}

}  // namespace
