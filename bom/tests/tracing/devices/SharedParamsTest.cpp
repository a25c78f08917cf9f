/*
 * Checks that device records copy cheaply by sharing one parameter map, and that a write through
 * one holder never shows in another. Most tests follow one path: build a record, copy, assign or
 * move it, write to one side, then read both. Sharing is judged apart from equality, so records
 * with equal values may still count as unrelated. The same questions are put to the shared name
 * texts of records and placements, and to PipeInfo and CoverInfo, whose map setters also derive
 * values from what they are given.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "bom/tests/tracing/devices/DeviceFixtures.h"
#include "bom/tracing/devices/CoverInfo.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "bom/tracing/devices/Placements.h"

namespace {

using namespace tracing;
using device_testing::BoundInstructions;
using device_testing::InfoOf;
using device_testing::SharesParameters;

// Holds no Name entry, so a Name read back from a record must have come from its name rather than
// from this row.
ParamMap Row() { return {{L"ГОСТ", L"ГОСТ 1"}, {L"Dн", L"57"}, {L"L", L"6000"}}; }

// The name goes in before the map. The tests still read it under the key Name afterwards, so
// replacing the map has to carry the name over.
CAbstructDevice Named(const CString& name, const ParamMap& row) {
    CAbstructDevice device;
    device.SetName(name);
    device.SetInfoMap(row);
    return device;
}

// Asks whether two records share storage, not whether they are equal. The key handed on is ГОСТ,
// which each record compared in these tests carries.
bool Shared(const CAbstructDevice& a, const CAbstructDevice& b) {
    return SharesParameters(a, b, L"ГОСТ");
}

TEST(SharedParams, CopiesShareTheParametersTheyRead) {
    const CAbstructDevice original = Named(L"Опора", Row());
    const CAbstructDevice copied(original);
    CAbstructDevice assigned;
    assigned = original;
    EXPECT_TRUE(Shared(original, copied));
    EXPECT_TRUE(Shared(original, assigned));
    EXPECT_EQ(InfoOf(copied), InfoOf(original));
}

// Each write through the record's interface, made on one copy, against the values the
// other copy must keep.
TEST(SharedParams, AWriteToOneCopyLeavesTheOthers) {
    BoundInstructions instructions;
    // Each entry runs on a fresh copy, so the effect of one write cannot hide that of the next.
    const std::pair<const char*, std::function<void(CAbstructDevice&)>> writes[] = {
        {"another name", [](CAbstructDevice& d) { d.SetName(L"Футляр"); }},
        {"another map",
         [](CAbstructDevice& d) {
             d.SetInfoMap({{L"ГОСТ", L"ГОСТ 2"}});
         }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        const CAbstructDevice original = Named(L"Опора", Row());
        // A snapshot by value. Comparing with the original's live map would miss a write that
        // leaked into it through the sharing.
        const ParamMap before = InfoOf(original);
        CAbstructDevice copy(original);
        write(copy);
        EXPECT_FALSE(Shared(original, copy));
        // Shows that the write reached the copy, so the unchanged original below means something.
        EXPECT_NE(InfoOf(copy), before);
        EXPECT_EQ(InfoOf(original), before);
        EXPECT_EQ(original.GetName(), L"Опора");
    }
}

// A copy of one record reads alike whatever is asked of it; a record only equal to another is
// not taken for a copy of it.
TEST(SharedParams, ACopyOfARecordIsKnownUntilEitherIsWritten) {
    const CAbstructDevice original = Named(L"Опора", Row());
    CAbstructDevice assigned;
    assigned = original;
    const std::pair<const char*, std::function<CAbstructDevice()>> others[] = {
        {"another name",
         [&] {
             CAbstructDevice copy(original);
             copy.SetName(L"Футляр");
             return copy;
         }},
        {"another map",
         [&] {
             CAbstructDevice copy(original);
             // The values put in equal those already there, and the copy must still stop counting
             // as one: the relation follows shared storage, not content.
             copy.SetInfoMap(Row());
             return copy;
         }},
        {"an equal record of its own", [] { return Named(L"Опора", Row()); }},
    };
    EXPECT_TRUE(CAbstructDevice(original).IsCopyOf(original));
    EXPECT_TRUE(assigned.IsCopyOf(original));
    for (const auto& [what, make] : others) {
        SCOPED_TRACE(what);
        // The relation has to fail in both directions. make() builds a new record for each call,
        // so neither check leans on the state left by the other.
        EXPECT_FALSE(make().IsCopyOf(original));
        EXPECT_FALSE(original.IsCopyOf(make()));
    }
    // Records that never took parameters nor a name read alike.
    EXPECT_TRUE(CAbstructDevice().IsCopyOf(CAbstructDevice()));
}

TEST(SharedParams, APipesCopyIsKnownUntilItTakesParametersOfItsOwn) {
    PipeInfo pipe;
    ASSERT_TRUE(pipe.SetInfoMap({{L"ГОСТ", L"ГОСТ 10704"}, {L"НаружныйД", L"133"}}));
    PipeInfo copy(pipe);
    EXPECT_TRUE(copy.IsCopyOf(pipe));
    // The very same parameters are set again. The pipe now holds a map of its own, and that alone
    // ends the relation.
    ASSERT_TRUE(copy.SetInfoMap({{L"ГОСТ", L"ГОСТ 10704"}, {L"НаружныйД", L"133"}}));
    EXPECT_FALSE(copy.IsCopyOf(pipe));
}

// One record is copied at two moments of its life. The first copy keeps Dн 57 and L 6000, the
// second sees Dн 76 and no L, and only the record itself sees the last rename.
TEST(SharedParams, CopiesMadeBeforeAndAfterAWriteSeeTheirOwnValues) {
    CAbstructDevice device = Named(L"Опора", Row());
    const CAbstructDevice before(device);
    // Replaces the whole map rather than merging into it: L is not in the new one and must be
    // gone, while the name survives.
    device.SetInfoMap({{L"ГОСТ", L"ГОСТ 2"}, {L"Dн", L"76"}});
    const CAbstructDevice after(device);
    device.SetName(L"Футляр");

    EXPECT_EQ(before.GetParam(L"Dн"), L"57");
    EXPECT_EQ(before.GetParam(L"L"), L"6000");
    EXPECT_EQ(before.GetParam(L"Name"), L"Опора");
    EXPECT_EQ(after.GetParam(L"Dн"), L"76");
    // An absent parameter reads as this constant, so the check tells a dropped key from one that
    // kept 6000.
    EXPECT_EQ(after.GetParam(L"L"), CAbstructDevice::s_EptyVal);
    EXPECT_EQ(after.GetParam(L"Name"), L"Опора");
    EXPECT_EQ(device.GetParam(L"Dн"), L"76");
    EXPECT_EQ(device.GetParam(L"Name"), L"Футляр");
    EXPECT_FALSE(Shared(before, after));
    EXPECT_FALSE(Shared(after, device));
}

TEST(SharedParams, TheLastHolderWritesWithoutDisturbingAnyone) {
    CAbstructDevice device = Named(L"Опора", Row());
    {
        // The second holder lives only to the end of this block. Once it is destroyed the record
        // is the sole owner of its map again.
        const CAbstructDevice gone(device);
        EXPECT_TRUE(Shared(device, gone));
    }
    // The address of the stored value serves as a witness: had the rename copied the map, the
    // value would lie elsewhere. It is taken after the other holder is gone, since the test is
    // about a sole owner.
    const CString* const gost = &device.GetParam(L"ГОСТ");
    device.SetName(L"Футляр");
    // Alone again, the record writes in its own map.
    EXPECT_EQ(&device.GetParam(L"ГОСТ"), gost);
    EXPECT_EQ(device.GetParam(L"Name"), L"Футляр");
}

// A placement built from a record that already bears the right name has nothing to change, so its
// device must go on sharing the source's map. A real rename in a copy of the placement must then
// split off without touching the placement or the source.
TEST(SharedParams, RenamingToTheNameItHoldsKeepsTheMapShared) {
    CAbstructDevice source;
    source.SetName(SupportInfo::s_DevName);
    source.SetInfoMap(Row());
    const DeviceOnNet onNet(source, L"Опора", AcGePoint3d(1, 2, 3));
    EXPECT_TRUE(Shared(source, onNet.device));
    EXPECT_EQ(onNet.device.GetParam(L"Name"), SupportInfo::s_DevName);
    DeviceOnNet renamed(onNet);
    renamed.device.SetName(L"Футляр");
    EXPECT_EQ(onNet.device.GetParam(L"Name"), SupportInfo::s_DevName);
    EXPECT_EQ(source.GetParam(L"Name"), SupportInfo::s_DevName);
}

TEST(SharedParams, APlacementsKindAndTypeAreItsRecordsNameText) {
    SupportInfo source;
    source.SetName(SupportInfo::s_DevName);
    // The type passed in reads the same as the record's name, so name, type and the device's own
    // name text can all be one shared text.
    const DeviceOnNet onNet(source, SupportInfo::s_DevName, AcGePoint3d(1, 2, 3));
    EXPECT_TRUE(onNet.name.SharesWith(source.GetNameText()));
    EXPECT_TRUE(onNet.type.SharesWith(onNet.name));
    EXPECT_TRUE(onNet.device.GetNameText().SharesWith(onNet.name));
    // Another type is a text of its own.
    const DeviceOnNet fixed(source, FixedSupportInfo::s_DevName, AcGePoint3d(1, 2, 3));
    EXPECT_EQ(fixed.type, FixedSupportInfo::s_DevName);
    EXPECT_FALSE(fixed.type.SharesWith(fixed.name));
    // A record never named gets its kind's name.
    const DeviceOnNet unnamed(FixedSupportInfo(), FixedSupportInfo::s_DevName, {});
    EXPECT_EQ(unnamed.name, FixedSupportInfo::s_DevName);
    EXPECT_EQ(unnamed.device.GetName(), FixedSupportInfo::s_DevName);
    EXPECT_TRUE(unnamed.type.SharesWith(unnamed.name));
    // Placements of two records of one kind share the kind's one text.
    EXPECT_TRUE(unnamed.name.SharesWith(
        DeviceOnNet(FixedSupportInfo(), L"Опора", AcGePoint3d(0, 0, 1)).name));
}

TEST(SharedParams, ARecordsNameTextReadsAsItsName) {
    // A plain record has no kind name to fall back on, so its text starts empty, unlike that of
    // the SupportInfo below.
    CAbstructDevice plain;
    EXPECT_TRUE(plain.GetNameText().IsEmpty());
    plain.SetName(L"Труба");
    EXPECT_EQ(plain.GetNameText(), plain.GetName());
    const SupportInfo kind;
    EXPECT_EQ(kind.GetNameText(), kind.GetName());
    // Two separately made records of one kind hold the same text, not two equal ones.
    EXPECT_TRUE(kind.GetNameText().SharesWith(SupportInfo().GetNameText()));
    // A shared name goes into the parameters as a set one does.
    CAbstructDevice shared = Named(L"Опора", Row());
    // The name already reads Опора, so this changes which text is held and not what it says.
    shared.ShareName(kind.GetNameText());
    EXPECT_TRUE(shared.GetNameText().SharesWith(kind.GetNameText()));
    EXPECT_EQ(shared.GetParam(L"Name"), L"Опора");
    // The text comes from a temporary record that is gone after this statement. The record must
    // hold it by itself, and the parameters must follow the new name while ГОСТ stays.
    shared.ShareName(FixedSupportInfo().GetNameText());
    EXPECT_EQ(shared.GetName(), FixedSupportInfo::s_DevName);
    EXPECT_EQ(shared.GetParam(L"Name"), FixedSupportInfo::s_DevName);
    EXPECT_EQ(shared.GetParam(L"ГОСТ"), L"ГОСТ 1");
}

TEST(SharedParams, AnotherTextInOneCopyLeavesTheOthers) {
    SupportInfo source;
    source.SetName(SupportInfo::s_DevName);
    const DeviceOnNet first(source, SupportInfo::s_DevName, AcGePoint3d(1, 2, 3));
    // Lives through the whole loop beside first, so each write is checked against two other
    // holders of the same texts as well as the source record.
    DeviceOnNet second = first;
    ASSERT_TRUE(second.name.SharesWith(first.name));
    const std::function<void(DeviceOnNet&)> writes[] = {
        [](DeviceOnNet& d) { d.name = L"Футляр"; },
        [](DeviceOnNet& d) { d.type = CString(L"Неподвижная опора"); },
        [](DeviceOnNet& d) { d.name = SharedText(); },
        [](DeviceOnNet& d) { d.device.SetName(L"Труба"); },
        [](DeviceOnNet& d) {
            // CreateCase is run only for what it might do to the other holders; its effect on the
            // copy is not looked at.
            d.CreateCase({{L"Dн", L"159"}}, {}, {}, AcGePoint3d(1, 0, 0), 1.0);
        },
    };
    for (const auto& write : writes) {
        DeviceOnNet copy = first;
        write(copy);
        EXPECT_EQ(first.name, L"Опора");
        EXPECT_EQ(first.type, L"Опора");
        EXPECT_EQ(first.device.GetName(), L"Опора");
        EXPECT_EQ(second.name, L"Опора");
        EXPECT_EQ(second.type, SupportInfo::s_DevName);
        EXPECT_EQ(source.GetName(), L"Опора");
    }
    // Name and type start as one shared text. Writing the name must give it a new text and leave
    // the type reading Опора.
    DeviceOnNet renamed = first;
    renamed.name = L"Футляр";
    EXPECT_EQ(renamed.name, L"Футляр");
    EXPECT_EQ(renamed.type, L"Опора");
    EXPECT_FALSE(renamed.name == first.name);
}

TEST(SharedParams, AnEmptySharedTextReadsAsAnEmptyText) {
    const SharedText none;
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none, L"");
    // An empty text still yields a usable empty CString.
    EXPECT_EQ(none.Get(), CString());
    EXPECT_TRUE(SharedText(L"").IsEmpty());
    EXPECT_EQ(SharedText(L"Опора"), SharedText(CString(L"Опора")));
    // Equality goes by characters and sharing by storage: two texts built separately from one
    // literal are equal yet do not share.
    EXPECT_FALSE(SharedText(L"Опора").SharesWith(SharedText(L"Опора")));
    EXPECT_STREQ(SharedText(L"Опора").GetString(), L"Опора");
}

TEST(SharedParams, ASharedTextOutlivesEveryHolderButTheLastWhateverTheirOrder) {
    std::vector<SharedText> holders;
    {
        const SharedText original(L"Опора");
        // Six copies are made and the original dies at the end of the block, so from here the text
        // lives only through the vector.
        holders.assign(6, original);
    }
    const auto expectAll = [&holders] {
        for (const SharedText& holder : holders) {
            EXPECT_EQ(holder, L"Опора");
            EXPECT_TRUE(holder.SharesWith(holders.front()));
        }
    };
    // Erasing at the front shifts the later holders down by assignment, so holders are overwritten
    // as well as destroyed. With the erasures below, six holders become three.
    holders.erase(holders.begin());
    expectAll();
    holders.pop_back();
    expectAll();
    holders.erase(holders.begin() + 1);
    expectAll();
    // Given itself or a copy of its own text, a holder keeps it.
    SharedText& alias = holders.front();
    // Self-assignment through a reference. The holder must not let go of its text before taking it
    // again.
    holders.front() = alias;
    holders.front() = holders.back();
    expectAll();
    // A move hands the text over and leaves the giver empty; it can be filled again, as the move
    // back shows.
    SharedText taken = std::move(holders.back());
    EXPECT_TRUE(holders.back().IsEmpty());
    EXPECT_TRUE(taken.SharesWith(holders.front()));
    holders.back() = std::move(taken);
    EXPECT_TRUE(taken.IsEmpty());
    expectAll();
    // Only this holder turns to a new text. The rest still share the old one.
    holders.front() = L"Футляр";
    EXPECT_EQ(holders.front(), L"Футляр");
    EXPECT_EQ(holders.back(), L"Опора");
    holders.clear();
}

TEST(SharedParams, AMovedRecordTakesTheMapAndLeavesNone) {
    CAbstructDevice source = Named(L"Опора", Row());
    const CString* const gost = &source.GetParam(L"ГОСТ");
    CAbstructDevice moved(std::move(source));
    // The same address after the move means that the map was handed over, not copied.
    EXPECT_EQ(&moved.GetParam(L"ГОСТ"), gost);
    // The moved-from record is empty and can be filled again.
    EXPECT_TRUE(InfoOf(source).empty());
    source.SetName(L"Футляр");
    // The whole map is compared, so anything left over from before the move, such as ГОСТ, would
    // show.
    EXPECT_EQ(InfoOf(source), (ParamMap{{L"Name", L"Футляр"}}));
    EXPECT_EQ(moved.GetParam(L"Name"), L"Опора");
}

// A catalogue row of a six-metre pipe of the given outer diameter, wall, mass and bore.
ParamMap SeamlessPipe(const wchar_t* outer, const wchar_t* wall, const wchar_t* mass,
                      const wchar_t* bore) {
    // Numbers are text, with a decimal comma where there is a fraction, as in 3,5.
    return {{L"ГОСТ", L"ГОСТ 10704"}, {L"Dн", outer}, {L"S", wall},
            {L"L", L"6000"},          {L"M", mass},   {L"Ду", bore}};
}

TEST(SharedParams, KindsRewritingTheirMapLeaveTheirCopies) {
    BoundInstructions instructions;
    PipeInfo pipe;
    ASSERT_TRUE(pipe.SetInfoMap(SeamlessPipe(L"57", L"3,5", L"28,4", L"50")));
    // Taken between two settings of the same pipe, so the second, which goes from 57 to 108, must
    // not reach the values this copy reads.
    const PipeInfo kept(pipe);
    ASSERT_TRUE(pipe.SetInfoMap(SeamlessPipe(L"108", L"4", L"60", L"100")));
    // This key is not in the row passed in: the pipe adds it while taking the map, turning 57 into
    // 57,0. That is a write of its own, which copies must also be shielded from.
    EXPECT_EQ(kept.GetParam(L"D, мм"), L"57,0");
    EXPECT_DOUBLE_EQ(kept.GetExternalDiam(), 57.0);
    EXPECT_EQ(pipe.GetParam(L"D, мм"), L"108,0");

    CoverInfo cover;
    ASSERT_TRUE(cover.SetInfoMap({{L"ГОСТ", L"Г"}, {L"Sи", L"40"}}));
    CoverInfo other(cover);
    // Covers compare equal as copies and differ once Sи goes from 40 to 60; the thickness read
    // from each follows its own map.
    EXPECT_TRUE(other == cover);
    ASSERT_TRUE(other.SetInfoMap({{L"ГОСТ", L"Г"}, {L"Sи", L"60"}}));
    EXPECT_FALSE(other == cover);
    EXPECT_DOUBLE_EQ(cover.GetThickness(), 40.0);
    EXPECT_DOUBLE_EQ(other.GetThickness(), 60.0);
}

}  // namespace
