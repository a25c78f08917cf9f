// Elements appended over a prototype's shared keys write what copies of the prototype write,
// whatever is done to them after, and wherever they go.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "converters/start/STARTModel.h"
#include "converters/start/tests/StartTestSupport.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"

namespace {

using starttest::Lines;
using starttest::SaveBytes;

// What a run's pipes share: numbers, a short text and a Cyrillic one, which a key keeps on the
// heap; named for the file unless told.
start::CPipeLot PipePrototype(bool named = true) {
    start::CPipeLot lot;
    if (named) lot.Init();
    lot.SetMethod(1);
    lot.SetDiam(108.0);
    lot.SetMaterial(L"Сталь 20");
    lot.SetKweldt(0.6);
    lot.SetZstart(-1.0);
    return lot;
}

using Change = std::function<void(start::CPipeLot&, int)>;

struct Case {
    const char* name;
    Change change;
};

// What is done to each element of a run once it is appended.
const std::vector<Case> kCases = {
    {"nothing", [](start::CPipeLot&, int) {}},
    {"its own keys",
     [](start::CPipeLot& lot, int at) {
         lot.SetSnode(std::to_wstring(at));
         lot.SetX(0.5 * at);
     }},
    {"a shared key, every other element",
     [](start::CPipeLot& lot, int at) {
         lot.SetSnode(std::to_wstring(at));
         if (at % 2 == 0) lot.SetMaterial(L"09Г2С " + std::to_wstring(at));
         if (at % 3 == 0) lot.SetDiam(57.0);
     }},
    {"a shared key read, then others set",
     [](start::CPipeLot& lot, int at) {
         EXPECT_EQ(lot.GetMaterial(), L"Сталь 20");
         EXPECT_EQ(lot.GetDiam(), 108.0);
         lot.SetZend(-0.25 * at);
     }},
    {"the keys listed, then one set",
     [](start::CPipeLot& lot, int at) {
         std::vector<const start::CStartTag*> keys;
         lot.GetItems(keys);
         lot.SetKweldt(at);
     }},
    {"named again",
     [](start::CPipeLot& lot, int at) {
         lot.Init();
         lot.SetEnode(std::to_wstring(at));
     }},
    {"its short name",
     [](start::CPipeLot& lot, int at) {
         if (at == 1) lot.SetShortName(L"Участок");
     }},
};

constexpr int kRun = 5;

// Sections of one run each, the elements copies of the prototype or over its shared keys.
start::CPipeLotSect CopiedRun(const Change& change, bool named = true) {
    start::CPipeLotSect section;
    section.Init();
    const start::CPipeLot prototype = PipePrototype(named);
    for (int at = 0; at < kRun; ++at) {
        section.Append(prototype);
        change(section.GetList4M().back(), at);
    }
    return section;
}

start::CPipeLotSect SharedRun(const Change& change, bool named = true) {
    start::CPipeLotSect section;
    section.Init();
    const start::CPipeLot& shared = section.ShareKeysOf(PipePrototype(named));
    for (int at = 0; at < kRun; ++at) change(section.AppendOver(shared), at);
    return section;
}

TEST(StartSharedKeys, ARunOverSharedKeysWritesAsARunOfCopies) {
    for (const bool named : {true, false}) {
        for (const Case& each : kCases) {
            SCOPED_TRACE(std::string(each.name) + (named ? ", named prototype" : ""));
            const start::CPipeLotSect copies = CopiedRun(each.change, named);
            const start::CPipeLotSect shared = SharedRun(each.change, named);
            for (const wchar_t* target : {L"4.65", L"4.82"}) {
                EXPECT_EQ(Lines(SaveBytes(target, {&shared})), Lines(SaveBytes(target, {&copies})));
            }
        }
    }
}

// Each element reaches the keys its predecessor set at once, as copies of the shared ones: one
// it does not set again writes the shared value.
TEST(StartSharedKeys, AKeyTheElementBeforeSetWritesTheSharedValueUnlessSetAgain) {
    start::CPipeLotSect section;
    section.Init();
    const start::CPipeLot& shared = section.ShareKeysOf(PipePrototype());
    start::CPipeLot& first = section.AppendOver(shared);
    first.SetMaterial(L"09Г2С");
    first.SetSnode(L"1");
    section.AppendOver(shared).SetSnode(L"2");
    const std::vector<std::string> lines = Lines(SaveBytes(L"4.70", {&section}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Material=09Г2С"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Material=Сталь 20"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SNode=2"), 1);
}

TEST(StartSharedKeys, ThePrototypeChangedAfterSharingLeavesTheElementsAsTheyWere) {
    start::CPipeLotSect section;
    section.Init();
    start::CPipeLot prototype = PipePrototype();
    const start::CPipeLot& shared = section.ShareKeysOf(prototype);
    section.AppendOver(shared).SetSnode(L"1");
    const std::string before = SaveBytes(L"4.70", {&section});
    prototype.SetMaterial(L"Ст3");
    prototype.SetDiam(1.0);
    EXPECT_EQ(SaveBytes(L"4.70", {&section}), before);
}

// Copies, moves and elements taken out write the same after the section they came from is gone.
TEST(StartSharedKeys, ElementsTakenOutAndCopiesOutliveTheirSection) {
    const Change change = kCases[2].change;
    const start::CPipeLotSect copies = CopiedRun(change);
    const std::string expected = SaveBytes(L"4.82", {&copies});
    // Each from a run of its own: a copy makes its source's shared keys the source's own.
    auto source = std::make_unique<start::CPipeLotSect>(SharedRun(change));
    const start::CPipeLotSect copy(*source);
    source = std::make_unique<start::CPipeLotSect>(SharedRun(change));
    start::CPipeLotSect assigned;
    assigned = *source;
    source = std::make_unique<start::CPipeLotSect>(SharedRun(change));
    start::CPipeLotSect taken;
    taken.Init();
    for (start::CPipeLot& lot : source->GetList4M()) taken.Append(std::move(lot));
    source = std::make_unique<start::CPipeLotSect>(SharedRun(change));
    start::CPipeLotSect movedTo(std::move(*source));
    source.reset();
    EXPECT_EQ(SaveBytes(L"4.82", {&copy}), expected);
    EXPECT_EQ(SaveBytes(L"4.82", {&assigned}), expected);
    EXPECT_EQ(SaveBytes(L"4.82", {&taken}), expected);
    EXPECT_EQ(SaveBytes(L"4.82", {&movedTo}), expected);
}

// The model's file, written straight into its bytes, holds the same as through the sections'
// lines.
TEST(StartSharedKeys, AModelOfSharedRunsSavesAsOneOfCopies) {
    const auto saved = [](bool share) {
        start::CSTARTModel model;
        model.Init();
        start::CPipeLotSect& lots = model.GetPipeLot4M();
        lots.Init();
        start::CPipeLot prototype = PipePrototype();
        const start::CPipeLot* shared = &lots.ShareKeysOf(prototype);
        for (int at = 0; at < 12; ++at) {
            if (at == 6) {
                prototype.SetDiam(219.0);
                shared = &lots.ShareKeysOf(prototype);
            }
            start::CPipeLot* lot = nullptr;
            if (share) {
                lot = &lots.AppendOver(*shared);
            } else {
                lots.Append(prototype);
                lot = &lots.GetList4M().back();
            }
            kCases[2].change(*lot, at);
        }
        kest::testing::TempFolder folder;
        EXPECT_TRUE(model.Save(folder.Wide("model.ini")));
        return kest::testing::ReadBytes(folder / "model.ini");
    };
    EXPECT_EQ(saved(true), saved(false));
}

}  // namespace
