/*
 * Loads drawings through the session's draft and checks what is left afterwards: the object cache,
 * the text on the command line, the error entries collected by the host and the ids in the trace
 * collection. The LoadedDrawing fixture has a script write its drawing, opens it and erases some
 * entities before a test body runs, while the DraftDrawing tests put together small drawings in
 * code. In both cases the drawing has to be finished before the load, because the checks compare
 * the result with what the drawing held at that moment. The last two tests need no drawing and
 * cover how a draft starts and how it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/ui/windows/Wnd.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/profile-trace/PlanStripKinds.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using drafttest::DraftDrawing;

// The drawing of draft_drawing.py, read as a document, its "ERASE" entity erased.
class LoadedDrawing : public DraftDrawing {
protected:
    // ASSERT macros return from the function they stand in, which a constructor does not allow, so
    // the checks here are EXPECTs and a failed one does not stop the set-up.
    LoadedDrawing() {
        const auto made = drafttest::RunScript("draft_drawing.py", {"write", file.string()});
        EXPECT_EQ(made.exitCode, 0) << made.output << made.errors;
        OpenFile(file);
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
            EXPECT_EQ(entity.openStatus(), Acad::eOk);
            // The failed EXPECT above lets the loop run on, so an entity that did not open has to
            // be skipped before it is dereferenced.
            if (entity.openStatus() != Acad::eOk) continue;
            if (CString(entity->layer().kwszPtr()) == L"ERASE") {
                EXPECT_EQ(entity->erase(), Acad::eOk);
            }
        }
    }

    // The cache as the script's walk writes it: code -> handles in model-space order.
    std::string CacheJson() const {
        // Two codes 5 and 7 with handles 2A, 2B and 2C would give {"5":["2A","2B"],"7":["2C"]},
        // and an empty cache gives {}.
        std::string json = "{";
        for (const auto& [code, ids] : draft->GetImpl().objectCache.GetEntries()) {
            // At the first code the text is only the opening brace, size 1, so no comma is
            // written; from the second code on the size is larger and a comma comes first.
            json += (json.size() > 1 ? ",\"" : "\"") + std::to_string(code) + "\":[";
            for (int i = 0; i < ids.length(); ++i)
                json += (i ? ",\"" : "\"") +
                        platform::WideToUtf8(platform::db::HandleText(ids[i].handle())) + "\"";
            json += "]";
        }
        return json + "}";
    }

    // Set from the base fixture's folder, which is built earlier, and ready before the
    // constructor's body hands the path to the script.
    std::filesystem::path file = folder / "draft.dxf";
};

TEST_F(LoadedDrawing, TheCacheIsTheWalkOfModelSpace) {
    LoadDraft();
    const std::filesystem::path checks = folder / "cache.json";
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the script reads it.
    std::ofstream(checks, std::ios::binary) << CacheJson();
    const auto checked =
        drafttest::RunScript("draft_drawing.py", {"check", file.string(), checks.string()});
    // The script does the comparison and its exit code is the verdict; what it printed is shown
    // when the check fails.
    EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
    // Every code of the kinds is met, the boreholes' included.
    EXPECT_EQ(draft->GetImpl().objectCache.GetEntries().size(), 51u);
}

TEST_F(LoadedDrawing, OneErrorEntryForTheCharacteristicPointWithoutItsData) {
    // A reference to the option itself, not a copy: it is switched on for the load alone, so that
    // the progress lines checked below are printed, and off again before the first check can end
    // the test.
    bool& info = wl::OptionValue<bool>(L"model-opt", L"output-collection-info");
    info = true;
    LoadDraft();
    info = false;
    // The profile frames' entities of the drawing are polylines, no frames, the profile
    // compensators', supports', pump stations' and valves' blocks, the crossings' ellipse and
    // the wells' outline carry no record, its cross-section is a polyline without the section's
    // data, the diagram's objects carry only their key, and its plan strip's polylines carry no
    // strip data: they fail as well.
    std::vector<std::wstring> failed;
    for (const auto& error : host.errors) failed.emplace_back(error.text.GetString());
    std::vector<std::wstring> kinds = {L"<<профили>>",
                                       L"<<проф_компенсаторы>>",
                                       L"<<проф_пересечения>>",
                                       L"<<проф_колодцы>>",
                                       L"<<проф_опоры>>",
                                       L"<<проф_неподвиж_опоры>>",
                                       L"<<проф_насосные_станции>>",
                                       L"<<проф_спускники_воздушники>>",
                                       L"<<разрез_трассы>>",
                                       L"<<схема_сети>>",
                                       L"<<схема_неподвижные_опоры>>",
                                       L"<<схема_компенсатор>>",
                                       L"<<схема_ХТ>>",
                                       L"<<схема_перепад>>",
                                       L"<<схема_тепловой_узел>>",
                                       L"<<схема_сильфонный_компенсатор>>"};
    // The strips' names come from the table, so a strip kind added there is expected here without
    // a change to this test.
    for (const wl::profile::PlanStripKind& strip : wl::profile::PlanStripKinds())
        kinds.push_back(L"<<" + std::wstring(strip.stored.name) + L">>");
    // The extra entry is the one for <<ХТ>> at index 0. With the 16 names above and, say, 4 strip
    // kinds, 21 entries are expected. A wrong count ends the test here, before entries are read by
    // index.
    ASSERT_EQ(host.errors.size(), kinds.size() + 1);
    // The search starts after entry 0 and asks for each kind exactly once, in whatever order they
    // were reported. The brackets are part of the searched text, so <<схема_компенсатор>> is not
    // found inside <<схема_сильфонный_компенсатор>>.
    for (const std::wstring& kind : kinds)
        EXPECT_EQ(std::count_if(failed.begin() + 1, failed.end(),
                                [&kind](const std::wstring& text) {
                                    return text.find(kind) != std::wstring::npos;
                                }),
                  1)
            << platform::WideToUtf8(kind);
    EXPECT_EQ(host.errors[0].title, CString(L"Не корректные объекты на чертеже"));
    EXPECT_EQ(host.errors[0].kind, -1);
    EXPECT_EQ(host.errors[0].text,
              CString(L"При загрузке чертежа обнаружены некорректные объекты <<ХТ>>. "
                      L"\t\t\t\t\t\t  Возможно, они созданные в более ранней версии или "
                      L"каким-то образом повреждены. \t\t\t\t\t\t  Объекты указанного типа "
                      L"необходимо удалить и нанести заново."));
    // The failing kind prints no line; the traces load their two and say so.
    const std::wstring line = CommandLine();
    EXPECT_EQ(line.find(L"загружаются ХТ..."), std::wstring::npos) << line;
    EXPECT_NE(line.find(L"\nWarmline: загружаются трассы... "), std::wstring::npos) << line;
    EXPECT_NE(line.find(L"мс(2 штук)"), std::wstring::npos) << line;
}

TEST_F(DraftDrawing, WithoutAWorkingDrawingNothingLoads) {
    // No drawing is opened first, so this draft has nothing to load from.
    draft = std::make_unique<wl::CWLDraft>(L"c:\\a.dwg");
    EXPECT_FALSE(draft->Load());
    // Compared as a whole, so a further message from a later step of the load would fail the test.
    EXPECT_EQ(CommandLine(), L"\nWL>> Object Cache Error!");
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(DraftDrawing, ADrawingWithoutObjectsLoadsWithoutALine) {
    OpenNew();
    // A line given no kind's code, so the drawing is not empty and yet has nothing for the cache.
    AddLine(0, 0, 1, 1);
    bool& info = wl::OptionValue<bool>(L"model-opt", L"output-collection-info");
    // With the option on, a kind that printed its line without having objects would show up in the
    // comparison with the empty text below.
    info = true;
    LoadDraft();
    info = false;
    EXPECT_TRUE(draft->GetImpl().objectCache.IsEmpty());
    EXPECT_EQ(CommandLine(), L"");
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(DraftDrawing, AForeignDeviceEntryFailsTheCatalogueAndTheLoadGoesOn) {
    OpenNew();
    // "DEVICES" of "KEST_DATA" holding something that is no device node.
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    AcDbObjectPointer<AcDbDictionary> data;
    data.create();
    AcDbObjectId dataId;
    ASSERT_EQ(named->setAt(L"KEST_DATA", data.object(), dataId), Acad::eOk);
    AcDbObjectPointer<AcDbDictionary> foreign;
    foreign.create();
    AcDbObjectId foreignId;
    ASSERT_EQ(data->setAt(L"DEVICES", foreign.object(), foreignId), Acad::eOk);
    // The dictionaries are closed from the inside out, and all of them before the load, which
    // could not open one that is still open for writing.
    foreign.close();
    data.close();
    AcDbObjectPointer<AcDbDictionary> closer;
    // The named objects dictionary came as a raw open pointer; the smart pointer takes it over
    // just to close it.
    closer.acquire(named);
    closer.close();
    const AcDbObjectId trace = AddTrace(0, 0, 10, 0);
    auto& loaded = LoadDraft();
    // Searched for rather than compared, as other text may stand on the command line too.
    EXPECT_NE(CommandLine().find(L"\nWL>> Device Cache Error!"), std::wstring::npos);
    AcDbObjectIdArray ids;
    loaded.GetTraceCollection().GetObjectIds(ids);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], trace);
}

TEST_F(DraftDrawing, ADamagedDocumentRecordIsReportedOnceAndTheRestLoads) {
    OpenNew();
    {
        // The coordinate record with a text where its first number belongs.
        AcDbDictionary* named = nullptr;
        ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
        // Takes over the open dictionary at once, so that it is closed on every way out of this
        // block, a failed ASSERT included.
        AcDbObjectPointer<AcDbDictionary> closer;
        closer.acquire(named);
        AcDbObjectPointer<AcDbDictionary> params;
        params.create();
        AcDbObjectId paramsId;
        ASSERT_EQ(closer->setAt(L"KEST_DOCUMENT_PARAMS", params.object(), paramsId), Acad::eOk);
        ArxDbgAppXdata record(L"COORD_DOCUMENT_DATA", db);
        for (int tag = 20000; tag < 20004; ++tag) record.setString(tag, L"damaged");
        ASSERT_EQ(record.setXdata(params.object()), Acad::eOk);
    }
    const AcDbObjectId trace = AddTrace(0, 0, 10, 0);
    auto& loaded = LoadDraft();
    const std::wstring line = CommandLine();
    const std::wstring damaged = L"\nWL>> Draft Data Error!";
    const auto first = line.find(damaged);
    ASSERT_NE(first, std::wstring::npos) << line;
    // The second search starts one character after the first hit, so finding nothing means the
    // message was printed once.
    EXPECT_EQ(line.find(damaged, first + 1), std::wstring::npos) << line;
    AcDbObjectIdArray ids;
    loaded.GetTraceCollection().GetObjectIds(ids);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], trace);
    EXPECT_TRUE(loaded.GetTraceCollection().IsConnected(trace));
}

TEST_F(DraftDrawing, TheObjectsThatLoadAreFollowedWhenAnotherOfTheirKindFails) {
    OpenNew();
    const AcDbObjectId trace = AddTrace(0, 0, 10, 0);
    // A segment's line without the segment's data.
    AddLine(0, 5, 10, 5, wl::plan::CTraceSegmentObject::GetCode());
    draft = std::make_unique<wl::CWLDraft>(L"c:\\work\\plan.dwg");
    host.currentDraft = draft.get();
    // The kinds' own load alone, before the session attaches every kind's reactor.
    ASSERT_TRUE(draft->GetImpl().LoadObjectCache());
    draft->GetImpl().LoadCaches();
    // The one error belongs to the bare line at y = 5; the trace at y = 0 must still be in the
    // collection and have its reactor attached by this load alone.
    ASSERT_EQ(host.errors.size(), 1u);
    AcDbObjectIdArray ids;
    draft->GetTraceCollection().GetObjectIds(ids);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], trace);
    EXPECT_TRUE(draft->GetTraceCollection().IsConnected(trace));
}

TEST(DraftConstruction, ThePathIsKeptInLowerCase) {
    // The second pair has Cyrillic capitals, which a conversion limited to Latin letters would
    // leave as they are.
    for (const auto& [given, kept] :
         {std::pair{L"C:\\Work\\Plan.dwg", L"c:\\work\\plan.dwg"},
          std::pair{L"D:\\Проект\\ПЛАН.DWG", L"d:\\проект\\план.dwg"}}) {
        const wl::CWLDraft draft(given);
        EXPECT_EQ(draft.GetPath(), CString(kept));
        EXPECT_FALSE(draft.IsSideDraft());
        EXPECT_EQ(draft.GetLastCommand(), CString());
        EXPECT_EQ(draft.GetCollisionResultWindow(), nullptr);
    }
}

// A window that says when it goes.
class WatchedWindow : public CWnd {
public:
    // The flag belongs to the test and must outlive the window, since the destructor writes to it.
    explicit WatchedWindow(bool& gone) : m_gone(gone) {}
    ~WatchedWindow() override { m_gone = true; }

private:
    bool& m_gone;
};

TEST(DraftTeardown, TheCollisionWindowAndTheGraphGoWithTheSession) {
    bool gone = false;
    {
        wl::CWLDraft draft(L"c:\\a.dwg");
        // The test never deletes the window, so the flag can turn true only through the draft's
        // destruction at the end of the inner block.
        draft.GetImpl().collisionWindow = new WatchedWindow(gone);
        ASSERT_NE(draft.GetTraceGraph(), nullptr);
    }
    EXPECT_TRUE(gone);
}

}  // namespace
