/*
 * Exercises NamedRecords, whose Of returns a copy of a device record under one fixed name and
 * gives records that share a parameter map the same named copy. The tests build it with the pipe's
 * kind name, then either compare the copy with a record copied and renamed by hand or ask whether
 * two records share storage. Throughout, the source record must stay as it was, and changing one
 * copy must leave the others alone.
 */
#include <gtest/gtest.h>

#include <utility>

#include "bom/tests/tracing/devices/DeviceFixtures.h"
#include "bom/tracing/devices/NamedRecords.h"
#include "bom/tracing/devices/PipeInfo.h"

namespace {

using namespace tracing;
using device_testing::InfoOf;
using device_testing::SharesParameters;

const CString kPipe = L"Труба";

// A record's map holds its name, when it has one, under "Name".
CAbstructDevice Record(const ParamMap& params, const CString& name = CString()) {
    CAbstructDevice record;
    // An empty name or map skips its call, so a record can also be built that nothing was written
    // into. The name goes first, because SetInfoMap takes the name field into the new map.
    if (!name.IsEmpty()) record.SetName(name);
    if (!params.empty()) record.SetInfoMap(params);
    return record;
}

// Tells sharing from equality: two records with the same texts in separate maps answer false.
bool SharesMap(const CAbstructDevice& a, const CAbstructDevice& b) {
    return SharesParameters(a, b, L"Name");
}

// Each record read as the builders read it before: its base part copied and named.
TEST(NamedRecords, ACopyReadsAsTheRecordCopiedAndNamed) {
    const std::pair<ParamMap, CString> rows[] = {
        {{}, L""},
        {{}, L"Отвод"},
        {{{L"ГОСТ", L"ГОСТ 1"}, {L"Dн", L"57"}}, L""},
        {{{L"ГОСТ", L"ГОСТ 1"}}, L"Отвод"},
        {{{L"ГОСТ", L"ГОСТ 2"}}, L"Труба"},
    };
    int case_ = 0;
    for (const auto& [row, name] : rows) {
        SCOPED_TRACE(case_++);
        const CAbstructDevice record = Record(row, name);
        // The long way round, copying and then renaming, gives the result that Of has to match.
        CAbstructDevice expected(record);
        expected.SetName(kPipe);
        NamedRecords named(PipeInfo::KindNameText());
        const CAbstructDevice& copy = named.Of(record);
        EXPECT_EQ(copy.GetName(), kPipe);
        EXPECT_EQ(InfoOf(copy), InfoOf(expected));
        // Compared after the call to Of, to show that naming the copy did not write into the
        // source.
        EXPECT_EQ(InfoOf(record), InfoOf(Record(row, name)));
    }
}

TEST(NamedRecords, RecordsSharingAMapShareOneNamedRecordAndOthersHaveTheirOwn) {
    const CAbstructDevice first = Record({{L"ГОСТ", L"ГОСТ 1"}});
    const CAbstructDevice copied(first);
    const CAbstructDevice equal = Record({{L"ГОСТ", L"ГОСТ 1"}});
    NamedRecords named(PipeInfo::KindNameText());
    const CAbstructDevice a = named.Of(first);
    // Asked between the two records that share a map, so the third call must find the first answer
    // again after another record came in.
    const CAbstructDevice b = named.Of(equal);
    const CAbstructDevice c = named.Of(copied);
    EXPECT_TRUE(SharesMap(a, c));
    EXPECT_TRUE(a.GetNameText().SharesWith(c.GetNameText()));
    EXPECT_FALSE(SharesMap(a, b));
    EXPECT_EQ(InfoOf(a), InfoOf(b));
    // The name went into the named copy's map only.
    EXPECT_EQ(first.GetParam(L"Name"), L"");
}

TEST(NamedRecords, ARecordHoldingTheNameKeepsItsMap) {
    const CAbstructDevice record = Record({{L"ГОСТ", L"ГОСТ 1"}}, kPipe);
    NamedRecords named(PipeInfo::KindNameText());
    // The map already says "Труба", so there is nothing to write and the copy can stay on the map
    // of the original.
    EXPECT_TRUE(SharesMap(named.Of(record), record));
}

TEST(NamedRecords, ARenamedCopyLeavesTheSharedOriginalAndItsOtherCopies) {
    const CAbstructDevice record = Record({{L"ГОСТ", L"ГОСТ 1"}});
    NamedRecords named(PipeInfo::KindNameText());
    CAbstructDevice renamed = named.Of(record);
    const CAbstructDevice other = named.Of(record);
    renamed.SetName(L"Футляр");
    renamed.SetInfoMap({{L"ГОСТ", L"ГОСТ 2"}});
    EXPECT_EQ(renamed.GetParam(L"ГОСТ"), L"ГОСТ 2");
    // Looks at a copy taken before the change and at a fresh answer from Of, since a write through
    // the renamed copy could have spoiled either one.
    for (const CAbstructDevice* kept : {&other, &named.Of(record)}) {
        EXPECT_EQ(kept->GetName(), kPipe);
        EXPECT_EQ(kept->GetParam(L"Name"), kPipe);
        EXPECT_EQ(kept->GetParam(L"ГОСТ"), L"ГОСТ 1");
    }
    EXPECT_EQ(InfoOf(record), InfoOf(Record({{L"ГОСТ", L"ГОСТ 1"}})));
}

TEST(NamedRecords, ARecordWrittenAfterItWasNamedIsNamedAnew) {
    CAbstructDevice record = Record({{L"ГОСТ", L"ГОСТ 1"}});
    NamedRecords named(PipeInfo::KindNameText());
    const CAbstructDevice before = named.Of(record);
    record.SetInfoMap({{L"ГОСТ", L"ГОСТ 2"}});
    // The answer made for the old row must not be served for the rewritten record, while the copy
    // taken before keeps the old text.
    EXPECT_EQ(named.Of(record).GetParam(L"ГОСТ"), L"ГОСТ 2");
    EXPECT_EQ(before.GetParam(L"ГОСТ"), L"ГОСТ 1");
}

// An edge's pipe: its kind names it, its base part has no name, and its copy takes the kind's.
TEST(NamedRecords, APipeIsNamedByItsKind) {
    PipeInfo pipe;
    pipe.SetInfoMap({{L"ГОСТ", L"ГОСТ 1"}});
    NamedRecords named(PipeInfo::KindNameText());
    const CAbstructDevice& copy = named.Of(pipe);
    EXPECT_EQ(copy.GetName(), kPipe);
    // The name text itself is shared with the kind, not merely equal to it.
    EXPECT_TRUE(copy.GetNameText().SharesWith(PipeInfo::KindNameText()));
    EXPECT_EQ(copy.GetParam(L"ГОСТ"), L"ГОСТ 1");
    EXPECT_EQ(copy.GetParam(L"Name"), kPipe);
}

}  // namespace
