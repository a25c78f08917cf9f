#include <gtest/gtest.h>

#include "converters/pxf/Bend.h"
#include "converters/pxf/Pipe.h"
#include "warmline/exports/pxf/PxfResultRows.h"

namespace {

// At 1:500 a pipe end written as (5000, 10000, 94500) shows where it lies in the drawing: the
// plan point over the scale, the height, written in millimetres, as its mark 94.5 m.
TEST(PxfResultRows, EndsShowInDrawingUnitsAndResultsInTheirOrder) {
    pxf::CPipe pipe;
    pipe.SetNodeNum1(4);
    pipe.SetEndpoint1_X(5000);
    pipe.SetEndpoint1_Y(10000);
    pipe.SetEndpoint1_Z(94500);
    pipe.SetNodeNum2(12);
    pipe.SetEndpoint2_X(-250.5);
    pipe.SetNominalSize(100);
    pipe.SetMarking(L"Т1");
    pxf::NodeParams results;
    results.Fx = 1.23456;
    results.SigmaAllow = -0.00004;
    pipe.SetNodeParams2(results);
    const std::vector<CString> row = wl::PxfResultRow(pipe, 500);
    ASSERT_EQ(row.size(), static_cast<std::size_t>(wl::kPxfResultColumns));
    const std::vector<CString> first(row.begin(), row.begin() + 11);
    EXPECT_EQ(first,
              (std::vector<CString>{L"4", L"10,0000", L"20,0000", L"94,5000", L"12", L"-0,5010",
                                    L"0,0000", L"0,0000", L"100,0000", L"Т1", L"0,0000"}));
    // Results the module did not set stay zero; the second end's start at column 24.
    for (int column = 10; column < 24; ++column) EXPECT_EQ(row[column], CString(L"0,0000"));
    EXPECT_EQ(row[24], CString(L"1,2346"));
    EXPECT_EQ(row[37], CString(L"0,0000"));
}

TEST(PxfResultRows, ABendShowsItsRadius) {
    pxf::CBend bend;
    bend.SetRadius(152.4);
    EXPECT_EQ(wl::PxfResultRow(bend, 1000)[8], CString(L"152,4000"));
}

TEST(PxfResultRows, HeadersNameBothEnds) {
    const std::vector<CString> headers = wl::PxfResultHeaders(L"Радиус");
    ASSERT_EQ(headers.size(), static_cast<std::size_t>(wl::kPxfResultColumns));
    EXPECT_EQ(headers[8], CString(L"Радиус"));
    EXPECT_EQ(headers[10], CString(L"Fx1"));
    EXPECT_EQ(headers[21], CString(L"phiDz1"));
    EXPECT_EQ(headers[22], CString(L"Sigma1 экв."));
    EXPECT_EQ(headers[23], CString(L"Sigma1 доп."));
    EXPECT_EQ(headers[24], CString(L"Fx2"));
    EXPECT_EQ(headers[37], CString(L"Sigma2 доп."));
}

}  // namespace
