#include <gtest/gtest.h>

#include "dezudi/layout/parts/Union.h"
#include "dezudi/tests/LayoutTestSupport.h"

namespace {

using dezuditest::ExpectPoint;

// Reaches the helpers with which the cellar arranges a union's sections.
class UnionProbe : public CUnion {
public:
    using CUnion::CUnion;
    using CUnion::GetPart;
    using CUnion::GetPartIt;
    using CUnion::SetWorkingLength;
    using CUnion::SortParts;
};

CUnionStyle Named(const CString& name, double width) {
    CUnionStyle style;
    style.SetName(name);
    style.SetWidth(width);
    style.SetDataType(dezudi::GradLength);
    return style;
}

class Union : public dbtest::DrawingTest {
protected:
    CPart Section(const AcGePoint2d& base, const CString& title) {
        CPartStyle style;
        style.info.title = title;
        CPart part(AcGePoint2d(0, 0), 100.0, L"", style, AcGeVector2d(1, 0));
        part.SetBasePoint(base);
        return part;
    }
};

TEST_F(Union, TheCellEndsWhereItsSectionsBegin) {
    CUnion group(L"A1", Named(L"Сеть", 15.0), AcGeVector2d(1, 0));
    group.SetHeight(45.0);
    group.SetBasePoint(AcGePoint2d(-69, 0));
    ExpectPoint(group.GetBasePoint(), -84.0, 0.0);
    CPart::Extents e;
    ASSERT_TRUE(group.GetWorkExtents(e));
    ExpectPoint(e.lowerStart, -84.0, -45.0);
    ExpectPoint(e.upperStart, -84.0, 0.0);
    ExpectPoint(e.upperEnd, -69.0, 0.0);
    ExpectPoint(e.lowerEnd, -69.0, -45.0);
    EXPECT_EQ(group.GetName(), L"Сеть");
    EXPECT_EQ(group.GetKey(), L"A1");
}

TEST_F(Union, ALongDirectionMovesTheCellFurtherButNotItsArea) {
    CUnion group(L"", Named(L"Сеть", 15.0), AcGeVector2d(2, 0));
    group.SetHeight(45.0);
    group.SetBasePoint(AcGePoint2d(0, 0));
    ExpectPoint(group.GetBasePoint(), -30.0, 0.0);
    CPart::Extents e;
    group.GetWorkExtents(e);
    ExpectPoint(e.upperEnd, -15.0, 0.0);
}

TEST_F(Union, TheStyleComesBackWithoutItsDataType) {
    const CUnion group(L"", Named(L"Сеть", 20.0), AcGeVector2d(1, 0));
    const CUnionStyle back = group.GetStyle();
    EXPECT_EQ(back.GetName(), L"Сеть");
    EXPECT_DOUBLE_EQ(back.GetWidth(), 20.0);
    EXPECT_EQ(back.GetDataType(), dezudi::Text);
}

TEST_F(Union, AnEmptyUnionLiesAlongTheWorldAxesAndShows) {
    CUnion empty = CUnion::CreateEmptyUnion();
    ExpectPoint(AcGePoint2d::kOrigin + empty.GetDirectX(), 1.0, 0.0);
    EXPECT_TRUE(empty.GetShowUnion());
    empty.SetHeight(10.0);
    CPart::Extents e;
    empty.GetWorkExtents(e);
    ExpectPoint(e.lowerStart, -16.0, -10.0);
    ExpectPoint(e.upperEnd, -1.0, 0.0);
}

TEST_F(Union, SectionsAreFoundByTheirExactName) {
    CPart first = Section(AcGePoint2d(0, 0), L"Отметки");
    CPart second = Section(AcGePoint2d(0, -15), L"Уклоны");
    const UnionProbe::PartList parts{&first, &second};
    EXPECT_EQ(UnionProbe::GetPart(CString(L"Уклоны"), parts), &second);
    EXPECT_EQ(UnionProbe::GetPart(CString(L"уклоны"), parts), nullptr);
    EXPECT_EQ(UnionProbe::GetPart(CString(L"Уклоны"), UnionProbe::PartList{}), nullptr);
    EXPECT_EQ(UnionProbe::GetPartIt(AcDbObjectId(), parts), parts.begin());
}

TEST_F(Union, SectionsSortFromTheTopDown) {
    CPart middle = Section(AcGePoint2d(0, 0), L"b");
    CPart top = Section(AcGePoint2d(0, 15), L"a");
    CPart bottom = Section(AcGePoint2d(0, -15), L"c");
    UnionProbe::PartList parts{&middle, &top, &bottom};
    UnionProbe::SortParts(parts);
    EXPECT_EQ(parts, (UnionProbe::PartList{&top, &middle, &bottom}));
    UnionProbe::SetWorkingLength(parts, 250.0);
    for (CPart* part : parts) EXPECT_DOUBLE_EQ(part->GetWorkingLength(), 250.0);
}

}  // namespace
