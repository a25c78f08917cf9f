/*
 * Checks how heat objects read and write string records, for each heat kind. Info2Data fills an
 * object from a record and Data2Info writes it back, so most tests feed a record in and compare
 * the one that comes out. Expected texts come from the kind's table: its fresh values, its
 * standard values and the order of its keys. That order matters, because a failed read keeps the
 * fields before the bad key and leaves the rest.
 */
#include <gtest/gtest.h>

#include "converters/zulu/tests/termo/HeatKinds.h"
#include "platform/base/strings/Utf8.h"

namespace {

using namespace termo_tests;

class HeatRecordTest : public ::testing::TestWithParam<HeatKind> {
protected:
    const KindTable& Table() const { return GetParam().Table(); }
    std::unique_ptr<zuluRunner::CZuluObject> Make() const { return GetParam().make(7); }

    // What the table says a record holds: ObjType, then each key's text from `text`.
    CStringRecord Expected(const std::function<std::wstring(const RecordEntry&)>& text) const {
        // ObjType is added by hand because the table's entries do not include it.
        CStringRecord record;
        record[L"ObjType"] = std::to_wstring(Table().objectType).c_str();
        for (const RecordEntry& entry : Table().record)
            record[entry.key.c_str()] = text(entry).c_str();
        return record;
    }
    // What a new object holds after reading `record`, which must give `expected`.
    CStringRecord AfterReading(const CStringRecord& record, bool expected) const {
        // The record is returned even when the reading fails, so a test can see which fields were
        // taken before it stopped.
        auto object = Make();
        EXPECT_EQ(object->Info2Data(record), expected);
        return RecordOf(*object);
    }
};

TEST_P(HeatRecordTest, NewObjectsAndDefaultsWriteTheTablesTexts) {
    auto object = Make();
    // The same object is used twice: first untouched, against the fresh column, then after its
    // standard parameters are set, against the standard column.
    EXPECT_EQ(RecordOf(*object), Expected([](const RecordEntry& e) { return e.fresh; }));
    GetParam().setDefParams(*object);
    EXPECT_EQ(RecordOf(*object), Expected([](const RecordEntry& e) { return e.standard; }));
}

TEST_P(HeatRecordTest, WritingKeepsOtherKeysAndNeverWritesTheId) {
    CStringRecord record = {{L"ID", L"12"}, {L"zz", L"другое"}, {L"ObjType", L"99"}};
    ASSERT_TRUE(Make()->Data2Info(record));
    EXPECT_EQ(record[L"ID"], CString(L"12"));
    EXPECT_EQ(record[L"zz"], CString(L"другое"));
    EXPECT_EQ(record[L"ObjType"], CString(std::to_wstring(Table().objectType).c_str()));
    // The three extra keys are ID, zz and ObjType. ObjType is overwritten in place, so it does not
    // add a fourth.
    EXPECT_EQ(record.size(), Table().record.size() + 3);
}

TEST_P(HeatRecordTest, AFullRecordReadsBackAsItWasWritten) {
    const CStringRecord full = DistinctRecord(Table());
    EXPECT_EQ(AfterReading(full, true), full);
}

// Texts with no number at their start; "1e999" is one only for an integer, which reads its 1.
std::vector<const wchar_t*> NoNumbers(const std::wstring& form) {
    // A text field takes any string, so losing its key is the one way to damage it.
    if (form == L"text") return {};
    std::vector<const wchar_t*> texts = {L"abc", L"", L" ", L"-", L",", L"nan", L"x1"};
    // These break a real but are listed apart because they need not break an integer: "1e999"
    // overflows a double, yet as an integer it gives 1 and stops at the letter.
    if (form == L"real") texts.insert(texts.end(), {L"inf", L"-infinity", L"1e999", L".", L"-.e1"});
    return texts;
}

// A key that is missing and a number that holds none end the reading alike.
TEST_P(HeatRecordTest, EachKeyLostOrDamagedEndsTheReadingWithTheFieldsBeforeItTaken) {
    const CStringRecord full = DistinctRecord(Table());
    const CStringRecord fresh = RecordOf(*Make());
    for (std::size_t i = 0; i < Table().record.size(); ++i) {
        const RecordEntry& lost = Table().record[i];
        SCOPED_TRACE(platform::WideToUtf8(lost.key));
        // The first damaged copy lacks the key altogether; the others hold it with an unreadable
        // number.
        std::vector<CStringRecord> damaged(1, full);
        damaged[0].erase(lost.key.c_str());
        for (const wchar_t* none : NoNumbers(lost.form)) {
            damaged.push_back(full);
            damaged.back()[lost.key.c_str()] = none;
        }
        for (const CStringRecord& record : damaged) {
            const CStringRecord read = AfterReading(record, false);
            for (std::size_t j = 0; j < Table().record.size(); ++j) {
                const CString key = Table().record[j].key.c_str();
                // For damage at entry i, the entries before it must hold the record's values,
                // while i and those after it stay as in a new object. This holds just as long as
                // the class reads its keys in the table's order.
                EXPECT_EQ(read.at(key), (j < i ? full : fresh).at(key))
                    << platform::WideToUtf8(key.str());
            }
        }
    }
}

TEST_P(HeatRecordTest, AnotherKindsOrNoObjTypeChangesNothing) {
    const CStringRecord fresh = RecordOf(*Make());
    // The last text is 2^32 + 1. Cut to 32 bits it would become 1 and pass for the kind whose type
    // is 1, so the reading must not wrap.
    for (const wchar_t* type : {L"1", L"2", L"3", L"4", L"6", L"0", L"abc", L"", L"4294967297"}) {
        // The kind's own number is left out, since that record would be read.
        if (std::to_wstring(Table().objectType) == type) continue;
        CStringRecord record = DistinctRecord(Table());
        record[L"ObjType"] = type;
        EXPECT_EQ(AfterReading(record, false), fresh) << platform::WideToUtf8(type);
    }
    CStringRecord untyped = DistinctRecord(Table());
    untyped.erase(L"ObjType");
    EXPECT_EQ(AfterReading(untyped, false), fresh);
}

TEST_P(HeatRecordTest, ObjTypeIsReadAsTheLeadingInteger) {
    const std::wstring type = std::to_wstring(Table().objectType);
    // For type 3 the texts are " 3", "3abc", "3.0" and "+3", and each must count as 3.
    for (const std::wstring& text : {L" " + type, type + L"abc", type + L".0", L"+" + type}) {
        CStringRecord record = DistinctRecord(Table());
        record[L"ObjType"] = text.c_str();
        EXPECT_EQ(AfterReading(record, true).at(L"Regime"), record.at(L"Regime"))
            << platform::WideToUtf8(text);
    }
}

// One sample: the form of field it suits, the text put into the record and the text expected after
// a read and a write. Reals come back rounded to eight decimals, so "0,123456789" turns into
// "0,12345679", and "-0,000000001" rounds to zero but keeps its sign as "-0,0".
struct Reading {
    const wchar_t* form;
    const wchar_t* text;
    const wchar_t* written;
};

// Prefixes read as the C library reads them; integers beyond 32 bits clamp, never wrap.
const Reading kReadings[] = {
    {L"integer", L" 3", L"3"},
    {L"integer", L"3abc", L"3"},
    {L"integer", L"2.0", L"2"},
    {L"integer", L"-17", L"-17"},
    {L"integer", L"7", L"7"},
    {L"integer", L"4294967297", L"2147483647"},
    {L"integer", L"-4294967297", L"-2147483648"},
    {L"real", L"150,5", L"150,5"},
    {L"real", L"150.5", L"150,5"},
    {L"real", L"150.5xyz", L"150,5"},
    {L"real", L" -26", L"-26,0"},
    {L"real", L".5", L"0,5"},
    {L"real", L"1e2", L"100,0"},
    {L"real", L"0,123456789", L"0,12345679"},
    {L"real", L"-0,000000001", L"-0,0"},
    {L"text", L"", L""},
    {L"text", L"a<b & \"c\"", L"a<b & \"c\""},
};

TEST_P(HeatRecordTest, ValuesReadAsTheirLeadingNumbers) {
    // Each sample is tried on each key of its form, with the rest of the record left whole, so the
    // reading as such must succeed.
    for (const RecordEntry& entry : Table().record)
        for (const Reading& reading : kReadings) {
            if (entry.form != reading.form) continue;
            CStringRecord record = DistinctRecord(Table());
            record[entry.key.c_str()] = reading.text;
            EXPECT_EQ(AfterReading(record, true).at(entry.key.c_str()), CString(reading.written))
                << platform::WideToUtf8(entry.key) << " " << platform::WideToUtf8(reading.text);
        }
}

TEST_P(HeatRecordTest, ParameterSetsKeepTheNameAndWhatTheyDoNotSet) {
    const CStringRecord full = DistinctRecord(Table());
    auto object = Make();
    ASSERT_TRUE(object->Info2Data(full));
    // The order matters: the zero set is applied on top of the standard one, so a field it keeps
    // must have survived both.
    GetParam().setDefParams(*object);
    const CStringRecord defaults = RecordOf(*object);
    GetParam().setZeroParams(*object);
    const CStringRecord zeroed = RecordOf(*object);
    for (const RecordEntry& entry : Table().record) {
        SCOPED_TRACE(platform::WideToUtf8(entry.key));
        const CString key = entry.key.c_str();
        EXPECT_EQ(defaults.at(key), entry.kept ? full.at(key) : CString(entry.standard.c_str()));
        // A result can be marked as kept because the standard set leaves it alone, but the zero
        // set still clears it. Kept fields that are not results pass through both sets.
        const bool keptByZero = entry.kept && !Table().IsResult(entry.key);
        EXPECT_EQ(zeroed.at(key), keptByZero ? full.at(key) : CString(entry.fresh.c_str()));
    }
}

TEST_P(HeatRecordTest, ResultsAreAddedUnderTheirLabelsAndResetAlone) {
    const CStringRecord full = DistinctRecord(Table());
    auto object = Make();
    ASSERT_TRUE(object->Info2Data(full));
    // The entry already present shows that GetResults adds to the record and does not clear it,
    // which is why the expected size is one more than the number of results.
    CStringRecord results = {{L"другое", L"1"}};
    ASSERT_TRUE(object->GetResults(results));
    EXPECT_EQ(results.size(), Table().results.size() + 1);
    EXPECT_EQ(results.at(L"другое"), CString(L"1"));
    for (const NamedKey& result : Table().results)
        EXPECT_EQ(results.at(result.name.c_str()), full.at(result.key.c_str()))
            << platform::WideToUtf8(result.name);

    // Results go back to "0,0" and the other fields keep the values they were read with.
    object->ResetResults();
    const CStringRecord reset = RecordOf(*object);
    for (const RecordEntry& entry : Table().record)
        EXPECT_EQ(reset.at(entry.key.c_str()),
                  Table().IsResult(entry.key) ? CString(L"0,0") : full.at(entry.key.c_str()))
            << platform::WideToUtf8(entry.key);
}

TEST_P(HeatRecordTest, CopiesHoldEveryFieldTheIdAndTheType) {
    auto source = GetParam().make(42);
    ASSERT_TRUE(source->Info2Data(DistinctRecord(Table())));
    const auto copy = GetParam().copy(*source);
    // The target starts with another id, so finding 42 afterwards proves that assignment carries
    // the id and not just the fields.
    auto assigned = GetParam().make(-1);
    EXPECT_EQ(assigned->GetId(), -1);
    GetParam().assign(*assigned, *source);
    for (const zuluRunner::CZuluObject* object : {copy.get(), assigned.get()}) {
        EXPECT_EQ(RecordOf(*object), DistinctRecord(Table()));
        EXPECT_EQ(object->GetId(), 42);
        EXPECT_EQ(object->GetObjType(), Table().objectType);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeatRecordTest, ::testing::ValuesIn(HeatKinds()), KindName);

}  // namespace
