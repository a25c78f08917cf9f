// Every kind with every key set, saved for several START versions, against the independent
// checker; the worked examples and one file of every kind as golden files.

#include <gtest/gtest.h>

#include "StartTestSupport.h"
#include "converters/start/tests/fillers/KindFillers.h"

namespace {

using namespace starttest;

// Names and keys change along these targets: the tests below expect Russian section and key names
// at 4.60, English ones from 4.62, the anchor's FLx, FLy and FLz at 4.65 but not at 4.62, and
// Snode renamed to NodeNum at 4.70.
const std::vector<std::wstring> kTargets{L"4.60", L"4.62", L"4.65", L"4.70", L"4.82"};

// One section of each kind, two elements each, with the checker's name for it.
struct Sections {
    start::CTitle title;
    start::CDescrData descr;
    start::CTHistorySect history;
    start::CArmatureSect armature;
    start::CFlangeSect flange;
    start::CCapSect cap;
    start::CBallastSect ballast;
    start::CAxialExpGlandsSect glands;
    start::CBendSect bend;
    start::CCurvePipeSect curve;
    start::CCurvePipe2Sect curve2;
    start::CFixedSupportSect anchor;
    start::CFSupportSect force;
    start::CESupportSect spring;
    start::CEHangerSect hanger;

    // Each section is initialised before anything is put in it. The same v then goes through all
    // the fillers in this order, so a filler added in the middle can shift the values after it,
    // and with them the golden files.
    Sections() {
        Values v;
        for (start::CStartBaseObject* s : All()) s->Init();
        FillTitle(title, v);
        FillDescrData(descr, v);
        // Set on the section itself, not on one of its elements.
        history.SetTMax(v.Real());
        // Two rounds give each list section two elements, the count that Names() states for it;
        // title and descr hold no list and count as one.
        for (int i = 0; i < 2; ++i) {
            history.Append(FullCycle(v));
            armature.Append(FullArmature(v));
            flange.Append(FullFlange(v));
            cap.Append(FullCap(v));
            ballast.Append(FullBallast(v));
            glands.Append(FullAxialExpGlands(v));
            bend.Append(FullBend(v));
            curve.Append(FullCurvedRun<start::CCurvePipe>(v));
            curve2.Append(FullCurvedRun<start::CCurvePipe2>(v));
            anchor.Append(FullFixedSupport(v));
            force.Append(FullFSupport(v));
            spring.Append(FullESupport(v));
            hanger.Append(FullEHanger(v));
        }
    }

    // The order matters twice: the checker test pairs entry i here with entry i of Names(), and
    // the combined and golden files hold the sections in this order. The pointers lead into this
    // object, so they are good only while it lives.
    std::vector<start::CStartBaseObject*> All() {
        return {&title, &descr, &history, &armature, &flange, &cap,    &ballast, &glands,
                &bend,  &curve, &curve2,  &anchor,   &force,  &spring, &hanger};
    }
    // The name is the checker's own and need not be the header written: "Bend" stands for a
    // section headed [Отвод] at 4.60 and [Elbow] at 4.70. A new kind needs its entry at the same
    // place here and in All().
    static std::vector<IniChecks::Object> Names() {
        return {{"Title", 1},     {"DescrData", 1}, {"TSpectrum", 2},  {"Armature", 2},
                {"Flange", 2},    {"Cap", 2},       {"Ballast", 2},    {"AxialExpGlands", 2},
                {"Bend", 2},      {"CurvePipe", 2}, {"CurvePipe2", 2}, {"FixedSupport", 2},
                {"CFSupport", 2}, {"ESupport", 2},  {"EHanger", 2}};
    }
};

std::string BytesOf(start::CStartBaseObject& section, const std::wstring& target) {
    return SaveBytes(target, {&section});
}

TEST(StartKindFiles, EveryKindWithEveryKeySetPassesTheChecker) {
    Sections sections;
    IniChecks checks;
    const auto all = sections.All();
    const auto names = Sections::Names();
    for (const std::wstring& target : kTargets) {
        // Each section is first checked in a file of its own, then all of them in one file, so a
        // target gives 15 + 1 files and the five targets 80.
        for (std::size_t i = 0; i < all.size(); ++i)
            checks.Add(BytesOf(*all[i], target), target, {names[i]});
        CIniFile file;
        for (start::CStartBaseObject* section : all)
            section->Save(start::CStartVersion(target), file);
        checks.Add(file.GetBytes(), target, names);
    }
    checks.ExpectAllPass();
}

// The checker itself: each of these faults in a good file is found.
TEST(StartKindFiles, TheCheckerFindsFaults) {
    start::CCapSect section;
    section.Init();
    Values v;
    section.Append(FullCap(v));
    const std::string good = SaveBytes(L"4.70", {&section});
    IniChecks valid;
    valid.Add(good, L"4.70", {{"Cap", 1}});
    // Must hold first: if the unchanged file already had a fault, every case below would pass
    // without showing anything.
    ASSERT_FALSE(valid.FindsAFault());
    // Changes only the first match, in a fresh copy of the good bytes. A text that is not found
    // makes replace throw std::out_of_range, so a case cannot quietly test an unchanged file.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string bytes = good;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    // The "=" in "ShortName=" keeps that case from matching "ShortNameUse=". The last case cuts
    // off everything from "ShortNameUse=" on.
    const std::vector<std::pair<std::string, std::string>> faults{
        {"byte-order mark", "\xEF\xBB\xBF" + good},
        {"bare line feed", replaced("\r\nShortName", "\nShortName")},
        {"no CR LF at the end", good.substr(0, good.size() - 2)},
        {"blank line", replaced("\r\nShortName", "\r\n\r\nShortName")},
        {"other key name", replaced("NodeNum=", "Snode=")},
        {"other base key name", replaced("ShortName=", "ShortNameX=")},
        {"other section name", replaced("[Cap]", "[Заглушка]")},
        {"integer not a number", replaced("ShortNameUse=", "ShortNameUse=x")},
        {"missing key", good.substr(0, good.find("ShortNameUse="))},
    };
    for (const auto& [what, bytes] : faults) {
        // A new checker for each case, so that a fault found in one does not count for the next.
        IniChecks checks;
        checks.Add(bytes, L"4.70", {{"Cap", 1}});
        EXPECT_TRUE(checks.FindsAFault()) << what;
    }
}

// Reviewed line by line against the kinds' tables; the values tell the keys apart.
TEST(StartKindFiles, EveryKindMatchesItsGoldenFile) {
    Sections sections;
    for (const std::wstring target : {L"4.60", L"4.70"}) {
        CIniFile file;
        for (start::CStartBaseObject* section : sections.All())
            section->Save(start::CStartVersion(target), file);
        // Copying wide characters to narrow ones one by one works because the targets hold only
        // ASCII digits and a dot; 4.60 gives "kinds-4.60.ini".
        const std::string name = "kinds-" + std::string(target.begin(), target.end()) + ".ini";
        ExpectGolden(file.GetBytes(), name);
    }
}

TEST(StartKindFiles, TwoValvesForFourSeventyMatchTheWorkedExample) {
    start::CArmatureSect section;
    section.Init();
    start::CArmature first;
    first.Init();
    first.SetNodeNum(L"12");
    first.SetShortName(L"V1");
    first.SetShortNameUse(1);
    kest::CMilliMetr length;
    length.Set(150.5);
    first.SetLength(length);
    kest::CKilogramForce weight;
    // The fraction shows how a weight is written: at 4.60 the test expects 30, cut and not rounded
    // to 31, while the length keeps its 150.5.
    weight.Set(30.9);
    first.SetWeight(weight);
    section.Append(first);
    start::CArmature second;
    second.Init();
    second.SetNodeNum(L"14");
    second.SetLength(200);
    second.SetWeight(45);
    section.Append(second);
    EXPECT_EQ(SaveBytes(L"4.70", {&section}),
              kest::testing::ReadBytes(kest::testing::DataFile("valves-4.70.ini")));
    // The first valve's short name and its use flag have no line at 4.60.
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {&section})),
              (std::vector<std::string>{"[Арматура]", "№узла=12", "Длина=150.5", "Вес=30",
                                        "№узла=14", "Длина=200", "Вес=45"}));
}

// The setters run in another order than the keys are written in: the material is set third but
// comes out after the weight.
start::CBend ExportedBend() {
    start::CBend bend;
    bend.Init();
    bend.SetSNode(L"5");
    bend.SetTypeBend(1);
    bend.SetMaterial(L"20");
    bend.SetRadius(300.0);
    bend.SetWeight(12.5);
    bend.SetThickness_nom(6.0);
    // Comes out as FlagThicknessInternal=1 at 4.70; at 4.60 neither this flag nor the allowance of
    // 0.4 is written.
    bend.SetAllowThickness_down_use(1);
    bend.SetAllowThickness(0.4);
    bend.SetKweldp(1.0);
    return bend;
}

TEST(StartKindFiles, ABendAsTheExportFillsItMatchesTheWorkedExample) {
    start::CBendSect section;
    section.Init();
    section.Append(ExportedBend());
    EXPECT_EQ(SaveBytes(L"4.65", {&section}),
              kest::testing::ReadBytes(kest::testing::DataFile("bend-4.65.ini")));
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {&section})),
              (std::vector<std::string>{"[Отвод]", "№узла=5", "Тип=1", "Радиус=300", "Вес=12.5",
                                        "Материал=20", "Толщина_ном=6", "К_давление=1"}));
    EXPECT_EQ(Lines(SaveBytes(L"4.70", {&section})),
              (std::vector<std::string>{
                  "[Elbow]", "NodeNum=5", "ElbowType=1", "Radius=300", "Weight=12.5", "Material=20",
                  "NomThickness=6", "AllowThickness=0.4", "FlagThicknessInternal=1", "KWeldP=1"}));
}

TEST(StartKindFiles, AnAnchorAsTheExportBuildsIt) {
    start::CFixedSupportSect section;
    section.Init();
    start::CFixedSupport anchor;
    anchor.Init();
    anchor.SetSnode(L"5");
    anchor.SetFLx(2500.0);
    anchor.SetFLy(2500.0);
    anchor.SetFLz(2500.0);
    section.Append(anchor);
    EXPECT_EQ(Lines(SaveBytes(L"4.65", {&section})),
              (std::vector<std::string>{"[FixedSupport]", "Snode=5", "FLx=2500", "FLy=2500",
                                        "FLz=2500"}));
    EXPECT_EQ(Lines(SaveBytes(L"4.70", {&section}))[1], "NodeNum=5");
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {&section})),
              (std::vector<std::string>{"[Мертвая_опора]", "№узла=5"}));
    // The three loads set above are left out here without an error, though the names are already
    // the English ones.
    EXPECT_EQ(Lines(SaveBytes(L"4.62", {&section})),
              (std::vector<std::string>{"[FixedSupport]", "Snode=5"}));
}

}  // namespace
