// Boreholes on a profile: the column of hatched layers standing on the ground line as another
// reader finds it, the note above it, the layers stored in depth order, and the boreholes
// that cannot be drawn leaving nothing behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>
#include <string>

#include "core/params/CoreMapAccess.h"
#include "notes/KestNotes/KestMaskTNote.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/RunProgram.h"
#include "warmline/profile-boreholes/HatchedLoop.h"
#include "warmline/profile-boreholes/tests/BoreholeDrawing.h"
#include "warmline/session/ObjectCache.h"

namespace {

using boreholetest::Info;
using wl::profile::BoreholeInfo;
using wl::profile::CProfBorehole;
using wl::profile::CProfObject;

// Station 100 of the sample frame, above its ground lines.
const AcGePoint2d kAtStation100(1200.0, 2300.0);

class ProfBoreholes : public boreholetest::BoreholeDrawing {
protected:
    // The borehole's entities as ezdxf reads them from the saved drawing, in profile terms.
    std::string Read(const CProfBorehole& borehole) {
        const std::filesystem::path saved = folder / "borehole.dxf";
        EXPECT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
        const auto read = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_PROFILE_BOREHOLE_TESTS) + "/borehole_read.py",
             saved.string(),
             platform::WideToUtf8(platform::db::HandleText(borehole.getObjectId().handle())),
             "1000", "2000", "0.002", "0.02", "100"});
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }
};

TEST_F(ProfBoreholes, AnotherReaderFindsTheLayersTopDownUnderTheGroundLine) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    // Entered deepest first; "Торф" has no hatch in the settings.
    const auto borehole = Make(
        frame, Info(L"СКВ-1", {{L"Торф", 3.0}, {L"Глина", 1.5}, {L"Песок", 2.0}}), kAtStation100);
    ASSERT_TRUE(Boreholes().CreateObject(borehole));
    EXPECT_EQ(Boreholes().GetCount(), 1u);
    // The ground 105.3333 at station 100; five drawing units either side are 2.5 m, the
    // sides reach ten drawing units, 0.5 m, below the deepest layer.
    EXPECT_DOUBLE_EQ(borehole->GetLeftStation(), 97.5);
    EXPECT_DOUBLE_EQ(borehole->GetRightStation(), 102.5);
    EXPECT_NEAR(borehole->GetTopMark(), 105.333333, 1e-6);
    EXPECT_NEAR(borehole->GetBottomMark(), 101.833333, 1e-6);
    EXPECT_EQ(Read(*borehole), boreholetest::kColumnAtStation100);
}

TEST_F(ProfBoreholes, TheNoteHangsBelowTheGroundPointWithItsShelfAbove) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto borehole = Make(frame, Info(L"СКВ-2", {{L"Глина", 1.5}}), kAtStation100);
    ASSERT_TRUE(Boreholes().CreateObject(borehole));
    AcDbObjectPointer<KestMaskTNote> note(borehole->getObjectId(), AcDb::kForRead);
    ASSERT_EQ(note.openStatus(), Acad::eOk);
    const double ground = 2000.0 + 20.0 * (105.0 + 1.0 / 3.0 - 100.0);
    EXPECT_TRUE(note->GetFirstPoint().isEqualTo(AcGePoint2d(1200.0, ground - 5.0)));
    EXPECT_TRUE(note->GetMidPoint().isEqualTo(AcGePoint2d(1200.0, ground + 10.0)));
    EXPECT_GT(note->GetLastPoint().x, note->GetMidPoint().x);
    EXPECT_DOUBLE_EQ(note->GetLastPoint().y, note->GetMidPoint().y);
    EXPECT_TRUE(note->IsSimpleNote());
    EXPECT_FALSE(note->backgroundFillOn());
    EXPECT_DOUBLE_EQ(note->textHeight(), 2.5);
    EXPECT_EQ(CString(note->layer()), L"ВЛ_ПРОФИЛЬ_СКВАЖИНА");
}

TEST_F(ProfBoreholes, ASecondLayerAtADepthHeldIsDropped) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    BoreholeInfo info = Info(L"СКВ-3", {{L"Глина", 1.5}});
    EXPECT_FALSE(info.grounds.insert({L"Песок", 1.5}).second);
    info.grounds.insert({L"Песок", 2.5});
    const auto borehole = Make(frame, info, kAtStation100);
    ASSERT_TRUE(Boreholes().CreateObject(borehole));
    const std::string read = Read(*borehole);
    EXPECT_NE(read.find("ground Глина 1,500000\nground Песок 2,500000\nline"), std::string::npos)
        << read;
}

TEST_F(ProfBoreholes, WhatCannotStandOnTheProfileLeavesNothing) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    struct Case {
        const char* why;
        CProfObject* frame;
        BoreholeInfo info;
        AcGePoint2d point;
    };
    const Case cases[] = {
        {"no layer", frame, Info(L"СКВ", {}), kAtStation100},
        {"no marking", frame, Info(L"", {{L"Глина", 1.0}}), kAtStation100},
        {"no frame", nullptr, Info(L"СКВ", {{L"Глина", 1.0}}), kAtStation100},
        {"no ground line there", frame, Info(L"СКВ", {{L"Глина", 1.0}}), {1700.0, 2300.0}},
        // The right edge lies 1.5 m past the end of the ground lines.
        {"an edge past the ground line", frame, Info(L"СКВ", {{L"Глина", 1.0}}), {1598.0, 2300.0}},
        // A box no drawing can hold stops the store after the sides and the first box.
        {"a box that cannot be drawn", frame, Info(L"СКВ", {{L"Глина", 1.0}, {L"Песок", 1e308}}),
         kAtStation100},
    };
    for (const Case& c : cases) {
        const int before = EntitiesInModelSpace();
        const auto borehole = Make(c.frame, c.info, c.point);
        EXPECT_FALSE(Boreholes().CreateObject(borehole)) << c.why;
        EXPECT_EQ(EntitiesInModelSpace(), before) << c.why;
    }
    EXPECT_EQ(Boreholes().GetCount(), 0u);
}

TEST_F(ProfBoreholes, ANarrowerColumnStandsWhereAWideOneCannot) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const AcGePoint2d nearTheEnd(1598.0, 2300.0);
    EXPECT_FALSE(
        Boreholes().CreateObject(Make(frame, Info(L"СКВ", {{L"Глина", 1.0}}), nearTheEnd)));
    const wltest::ScopedOption<double> narrow{L"prof-borehole-opt", L"borehole-width", 2.0};
    const auto borehole = Make(frame, Info(L"СКВ", {{L"Глина", 1.0}}), nearTheEnd);
    ASSERT_TRUE(Boreholes().CreateObject(borehole));
    EXPECT_DOUBLE_EQ(borehole->GetRightStation(), 299.5);
}

TEST_F(ProfBoreholes, WithoutTheGroundsFileNothingIsDrawn) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    std::filesystem::remove(GroundsFile());
    const int before = EntitiesInModelSpace();
    platform::ed::clearCommandLine();
    EXPECT_FALSE(
        Boreholes().CreateObject(Make(frame, Info(L"СКВ", {{L"Глина", 1.0}}), kAtStation100)));
    EXPECT_EQ(EntitiesInModelSpace(), before);
    EXPECT_NE(platform::ed::commandLineText().find(L"Грунты.xml"), std::wstring::npos);
}

TEST_F(ProfBoreholes, ReadBackTheBoreholeFindsItsFrameAndLayers) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto borehole =
        Make(frame, Info(L"СКВ", {{L"Глина; пылеватая", 1.0}, {L"Песок", 2.0}}), kAtStation100);
    ASSERT_TRUE(Boreholes().CreateObject(borehole));
    CProfBorehole* loaded = nullptr;
    ASSERT_TRUE(Boreholes().LoadObject(borehole->getObjectId(), loaded));
    const std::unique_ptr<CProfBorehole> owned(loaded);
    EXPECT_EQ(loaded->GetProfile(), frame);
    ASSERT_EQ(loaded->GetGrounds().size(), 2u);
    EXPECT_EQ(loaded->GetGrounds().begin()->name, L"Глина; пылеватая");
    CoreMap graphics;
    loaded->Data2Map(graphics, CKestObject::eGrafix);
    int nafig = -1;
    EXPECT_TRUE(GetDataFromCoreMap(graphics, L"nafig", nafig));
    EXPECT_EQ(nafig, 0);
    EXPECT_EQ(graphics.size(), 1u);
    // Another reader finds the name whole too.
    const std::string read = Read(*borehole);
    EXPECT_EQ(
        read.rfind("code 142\nground Глина; пылеватая 1,000000\nground Песок 2,000000\nline", 0),
        0u)
        << read;
}

// The data folder the build writes holds the grounds' hatches, so a borehole's layers can be
// chosen in a fresh data folder: each ground's pattern is one of the host's pattern file.
TEST_F(ProfBoreholes, EveryGroundTheBuiltDataFolderOffersHatchesWithAPatternTheHostKnows) {
    std::filesystem::copy_file(std::filesystem::path(KEST_PLAN_DATA) / "Грунты.xml", GroundsFile(),
                               std::filesystem::copy_options::overwrite_existing);
    const wl::CGroundHatchHolder* settings = wl::CGroundHatchHolder::Instance();
    ASSERT_NE(settings, nullptr);
    std::list<CString> names;
    ASSERT_TRUE(settings->GetNames(names));
    EXPECT_EQ(names.size(), 8u);
    AcGePoint2dArray square;
    for (const AcGePoint2d& corner : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10),
                                      AcGePoint2d(0, 10), AcGePoint2d(0, 0)})
        square.append(corner);
    for (const CString& name : names) {
        SCOPED_TRACE(platform::WideToUtf8(name.GetString()));
        CHatchOptItem options;
        ASSERT_TRUE(settings->Find(name, options));
        EXPECT_EQ(options.layer, CString(L"ВЛ_ПРОФИЛЬ_СКВАЖИНА"));
        const std::unique_ptr<AcDbHatch> hatch = wl::profile::HatchedLoop(square, options);
        ASSERT_NE(hatch, nullptr);
        EXPECT_EQ(CString(hatch->patternName()), options.patternName);
        EXPECT_EQ(hatch->evaluateHatch(), Acad::eOk);
        EXPECT_GT(hatch->numPatternDefinitions(), 0);
    }
}

// The session never loads boreholes, but a collection over a cache that names them does.
TEST_F(ProfBoreholes, ACollectionLoadsTheBoreholesItsCacheNames) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto borehole = Make(frame, Info(L"СКВ", {{L"Глина", 1.0}}), kAtStation100);
    ASSERT_TRUE(Boreholes().CreateObject(borehole));
    wl::CObjectCache cache;
    cache.Add(CProfBorehole::kCode, borehole->getObjectId());
    wl::profile::CProfBoreholeCollection loaded(cache);
    ASSERT_TRUE(loaded.Load());
    ASSERT_EQ(loaded.GetCount(), 1u);
    ASSERT_TRUE(loaded.Find(borehole->getObjectId()));
    EXPECT_EQ(loaded.GetCurrent()->GetProfile(), frame);
}

}  // namespace
