/*
 * Hands the value helpers for records, grid rows and network fields mismatched pairs of table
 * entry and C++ type, and expects std::logic_error from each. One fitting pair is checked as well,
 * so that a helper refusing everything would not pass.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "converters/zulu/hydro/GridRowValues.h"
#include "converters/zulu/hydro/NetFieldValues.h"
#include "converters/zulu/hydro/RecordValues.h"

namespace {

using namespace zuluRunner::hydro;

// A table that pairs a field with a form its type cannot take must fail loudly, not write or
// read the value in some other form.
TEST(WaterTableFault, FormsThatDoNotFitTheFieldAreRefused) {
    const RecordKey text{L"Name", ValueForm::Text};
    const RecordKey real{L"L", ValueForm::Real};
    const RecordKey pumps{L"Npump", ValueForm::RealReadAsInteger};
    double number = 1.0;
    int integer = 1;
    CString name = L"x";
    EXPECT_THROW(RecordText(text, 2.0), std::logic_error);
    EXPECT_THROW(RecordText(real, 2), std::logic_error);
    EXPECT_THROW(RecordText(real, CString(L"2")), std::logic_error);
    EXPECT_THROW(ReadRecordText(pumps, L"2", number), std::logic_error);
    EXPECT_THROW(ReadRecordText(text, L"2", integer), std::logic_error);
    EXPECT_THROW(ReadRecordText(real, L"2", name), std::logic_error);
    // A refused read must leave its target as it was.
    EXPECT_EQ(number, 1.0);
    // The pairing that does fit: an int under RealReadAsInteger is written as "3,0" and read back
    // as 3.
    EXPECT_EQ(RecordText(pumps, 3), CString(L"3,0"));
    EXPECT_TRUE(ReadRecordText(pumps, L"3,0", integer));
    EXPECT_EQ(integer, 3);

    EXPECT_THROW(MakeRow(GridRow{L"Имя", L"Name", RowKind::List}, 2.0), std::logic_error);
    EXPECT_THROW(MakeRow(GridRow{L"Имя", L"Name", RowKind::Integer}, name), std::logic_error);
    EXPECT_THROW(MakeRow(GridRow{L"Число", L"N", RowKind::List}, 2), std::logic_error);

    // With a null network, a std::logic_error shows that the type is checked before the network is
    // used; otherwise E_POINTER would come as a _com_error.
    const zuluRunner::ZuluNetwork none;
    EXPECT_THROW(WriteNetField(none, 1, {L"L", L"L", VT_I4}, 2.0), std::logic_error);
    EXPECT_THROW(WriteNetField(none, 1, {L"N", L"N", VT_R8}, 2), std::logic_error);
    EXPECT_THROW(ReadNetField(none, 1, {L"Name", L"Name", VT_R8}, name), std::logic_error);
}

}  // namespace
