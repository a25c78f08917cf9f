/*
 * Checks how a specification row counts its devices and how a requested count changes them.
 * Devices placed in the drawing have an object id, while those added to reach a count have a null
 * one, and only the latter may be removed again. Rows in pieces count devices, rows in metres add
 * up lengths given in millimetres. The fixture builds rows from placed devices and recalculates
 * them, and the value tests at the end need no drawing.
 */
#include <gtest/gtest.h>

#include "bom/specification/SpecRecord.h"
#include "bom/tests/specification/SpecFixtures.h"

namespace {

using spec::CRecord;
using spec::CSpecDevice;
using spec_testing::ByHand;

const ParamMap kBranch = {{CSpecDevice::s_Branch, L"1"}};

ParamMap Own(std::initializer_list<std::pair<const CString, CString>> extra) {
    ParamMap own = kBranch;
    // insert does not overwrite, so the branch from kBranch stays even if extra names that key
    // too.
    own.insert(extra);
    return own;
}

// A null drawing id marks a device added by hand, so byHand chooses which of the two kinds is
// listed. The lengths keep the order of the devices in the row.
std::vector<CString> PieceLengths(const CRecord& row, bool byHand) {
    std::vector<CString> lengths;
    for (const CSpecDevice& device : row.GetDevices())
        if (device.GetDraftDeviceId().isNull() == byHand)
            lengths.push_back(device.GetDeviceParam(L"L, мм"));
    return lengths;
}

class SpecRecordTest : public spec_testing::SpecDrawing {
protected:
    CRecord Row(const CString& unit, int placedCount, const ParamMap& own = kBranch,
                const ParamMap& base = {}) {
        CRecord row;
        row.SetName(L"Задвижка");
        row.SetUnit(unit);
        for (int index = 0; index < placedCount; ++index)
            row.AppendSpecDevice(placed(L"Задвижка", L"ГОСТ 1", own, base));
        // Done after the last append, so that the count covers all the placed devices.
        row.CalcDevices();
        return row;
    }
    // Metre pieces of a standard length of 6 m, placed with these lengths in millimetres.
    CRecord Pipes(std::initializer_list<const wchar_t*> lengths) {
        CRecord row;
        row.SetName(L"Труба 57х3");
        row.SetUnit(CRecord::s_MUnit);
        for (const wchar_t* length : lengths)
            row.AppendSpecDevice(placed(L"Труба", L"ГОСТ 2", Own({{L"L, мм", length}}),
                                        {{L"Lст", L"6000"}, {L"M", L"4,5"}}));
        row.CalcDevices();
        return row;
    }
};

// Three devices are placed. A count of 5 adds two by hand, and a count of 1 takes those two away
// but stops at the three placed ones.
TEST_F(SpecRecordTest, PiecesAreAddedByHandAndOnlyThoseAreTakenAway) {
    CRecord row = Row(CRecord::s_PiceUnit, 3);
    EXPECT_EQ(row.GetCount(), CString(L"3"));
    row.SetCount(L"5");
    EXPECT_EQ(row.GetCount(), CString(L"5"));
    ASSERT_EQ(row.GetDevices().size(), 5u);
    EXPECT_EQ(row.CalcNullDevices(), 2.0);
    EXPECT_TRUE(row.GetDevices()[3].GetDraftDeviceId().isNull());
    EXPECT_EQ(row.GetDevices()[3].GetDraftDevice().GetName(), CString(L"Задвижка"));
    row.SetCount(L"1");
    EXPECT_EQ(row.GetCount(), CString(L"3"));
    ASSERT_EQ(row.GetDevices().size(), 3u);
    for (const CSpecDevice& device : row.GetDevices())
        EXPECT_FALSE(device.GetDraftDeviceId().isNull());
    EXPECT_EQ(row.CalcNullDevices(), 0.0);
}

// The placed pieces give 6 + 4 = 10 m. Asking for 25 m leaves 15 m to add, made up of two standard
// pieces of 6 m and a rest of 3 m.
TEST_F(SpecRecordTest, LengthIsReachedInStandardPiecesAndOneRest) {
    CRecord row = Pipes({L"6000", L"4000"});
    EXPECT_EQ(row.GetCount(), CString(L"10.00"));
    row.SetCount(L"25");
    EXPECT_EQ(row.GetCount(), CString(L"25.00"));
    EXPECT_EQ(PieceLengths(row, true), (std::vector<CString>{L"6000,00", L"6000,00", L"3000,00"}));
    // For a row in metres this is the hand-added length, 6 + 6 + 3 = 15, and not the number of
    // pieces.
    EXPECT_DOUBLE_EQ(row.CalcNullDevices(), 15.0);
    // Less than before: the hand-added pieces go and a rest piece makes up the length.
    row.SetCount(L"12,5");
    // The request may use a decimal comma. Of 12.5 m, 10 m are placed, so a single piece of 2500
    // mm is left to add.
    EXPECT_EQ(row.GetCount(), CString(L"12.50"));
    EXPECT_EQ(PieceLengths(row, true), (std::vector<CString>{L"2500,00"}));
    // Never below the placed length.
    row.SetCount(L"3");
    EXPECT_EQ(row.GetCount(), CString(L"10.00"));
    EXPECT_TRUE(PieceLengths(row, true).empty());
    // The mass is the value M of one piece, 4.5, and is not multiplied by the two pieces or the
    // ten metres.
    EXPECT_EQ(row.GetMass(), CString(L"4.50"));
}

// There is no Lст parameter from which to make pieces, so the count stays at the placed 1500 mm,
// which is 1.50 m.
TEST_F(SpecRecordTest, APieceWithoutStandardLengthAddsNothing) {
    CRecord row = Row(CRecord::s_MUnit, 1, Own({{L"L, мм", L"1500"}}));
    row.SetCount(L"9");
    EXPECT_EQ(row.GetCount(), CString(L"1.50"));
    EXPECT_EQ(row.GetDevices().size(), 1u);
}

// Ten percent of 20 m is 2 m, less than a standard piece, so one rest of 2000 mm is added. With
// the piece unit the stock is a plain number: 5 + 2 = 7.
TEST_F(SpecRecordTest, StockAddsAPercentageOfALengthOrPieces) {
    CRecord pipes = Pipes({L"20000"});
    pipes.SetStockUnit(CRecord::s_PercentUnit);
    pipes.SetStockCount(L"10");
    pipes.CalcDevicesWithStock();
    EXPECT_EQ(pipes.GetCount(), CString(L"22.00"));
    EXPECT_EQ(PieceLengths(pipes, true), (std::vector<CString>{L"2000,00"}));

    CRecord valves = Row(CRecord::s_PiceUnit, 5);
    valves.SetStockUnit(CRecord::s_PiceUnit);
    valves.SetStockCount(L"2");
    valves.CalcDevicesWithStock();
    EXPECT_EQ(valves.GetCount(), CString(L"7"));
}

// 12.01 m goes up to the next whole metre, 13.00, while exactly 12 m stays 12.00. A count of
// pieces is written unchanged, without decimals.
TEST_F(SpecRecordTest, TheWorkbookCountRoundsLengthsUpAndKeepsPieces) {
    struct Case {
        CRecord row;
        const wchar_t* count;
        const wchar_t* written;
    };
    const Case cases[] = {{Pipes({L"12010"}), L"12.01", L"13.00"},
                          {Pipes({L"12000"}), L"12.00", L"12.00"},
                          {Row(CRecord::s_PiceUnit, 7), L"7", L"7"}};
    for (const Case& test : cases) {
        EXPECT_EQ(test.row.GetCount(), CString(test.count));
        EXPECT_EQ(test.row.GetCountForExel(), CString(test.written)) << test.count;
    }
}

TEST_F(SpecRecordTest, OnlyPiecesAndMetresRecountTheirText) {
    CRecord empty;
    empty.SetUnit(CRecord::s_PiceUnit);
    empty.CalcDevices();
    EXPECT_EQ(empty.GetCount(), CString(L"0"));
    EXPECT_EQ(empty.GetMass(), CString(L"0.0"));
    // The row has no device to serve as a model for new ones, so a requested count of 4 leaves it
    // at 0.
    empty.SetCount(L"4");
    EXPECT_EQ(empty.GetCount(), CString(L"0"));

    // With a unit other than pieces or metres the count stays 0 despite two devices, but the mass
    // is still taken from them.
    CRecord other = Row(L"кг", 2, Own({{L"M", L"3"}}));
    EXPECT_EQ(other.GetCount(), CString(L"0"));
    EXPECT_EQ(other.GetMass(), CString(L"3.00"));
}

TEST(SpecRecordValueTest, RowsAreEqualByNameAndTheirMapHasTenColumns) {
    CRecord first;
    first.SetName(L"Отвод");
    first.SetPos(L"1");
    first.SetIndex(4);
    CRecord second = first;
    second.SetPos(L"2");
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == CString(L"Отвод"));
    EXPECT_TRUE(first == 4);
    EXPECT_FALSE(second == CString(L"Тройник"));
    first.SetTypeStr(L"90°");
    first.SetXData(L"примечание");
    // The map starts with an old code, to show that GetRowMap overwrites it with the row's empty
    // one.
    spec::ColumnMap columns{{spec::SpecType::ColCode, L"старое"}};
    ASSERT_TRUE(first.GetRowMap(columns));
    ASSERT_EQ(columns.size(), 10u);
    EXPECT_EQ(columns[spec::SpecType::ColPos], CString(L"1"));
    EXPECT_EQ(columns[spec::SpecType::ColType], CString(L"90°"));
    EXPECT_EQ(columns[spec::SpecType::ColCode], CString());
    EXPECT_EQ(columns[spec::SpecType::ColCount], CString(L"0"));
    EXPECT_EQ(columns[spec::SpecType::ColMass], CString(L"0.00"));
    EXPECT_EQ(columns[spec::SpecType::ColBlank], CString());
    EXPECT_EQ(columns[spec::SpecType::ColXData], CString(L"примечание"));
    EXPECT_EQ(first.GetType(), spec::SpecType::ItemRecord);
    // Appending a child row is what turns a record into a group.
    first.Append(std::make_shared<CRecord>(second));
    EXPECT_EQ(first.GetType(), spec::SpecType::ItemGroup);
}

TEST(SpecRecordValueTest, TheUsersNameReplacesTheNameOnlyWhereItIsShown) {
    CRecord row;
    row.SetName(L"Отвод");
    EXPECT_EQ(row.GetCurrentName(), CString(L"Отвод"));
    row.SetNameByUser(L"Отвод крутоизогнутый");
    EXPECT_EQ(row.GetCurrentName(), CString(L"Отвод крутоизогнутый"));
    spec::ColumnMap columns;
    row.GetRowMap(columns);
    // The column map keeps the row's own name, so the user's name is seen through GetCurrentName
    // only.
    EXPECT_EQ(columns[spec::SpecType::ColName], CString(L"Отвод"));
}

TEST(SpecRecordValueTest, ThePositionBecomesEveryDevicesNumber) {
    CRecord row;
    row.AppendSpecDevice(ByHand(L"Отвод", L"ГОСТ", kBranch));
    row.AppendSpecDevice(ByHand(L"Отвод", L"ГОСТ", kBranch));
    row.SetPos(L"12");
    for (const CSpecDevice& device : row.GetDevices())
        EXPECT_EQ(device.GetSpecNum(), CString(L"12"));
    // The copy owns its devices: renumbering one in the original to 13 leaves the copy at 12.
    const CRecord copy = row;
    row.GetDevices4M()[0].SetSpecNum(L"13");
    EXPECT_EQ(copy.GetDevices()[0].GetSpecNum(), CString(L"12"));
}

}  // namespace
