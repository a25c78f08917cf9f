// A command's look-ups by place answer as the collection's own walks do, for points the
// collection takes in meanwhile and after it lost one.

#include <random>
#include <vector>

#include "warmline/plan-traces/tests/CharPointTesting.h"

namespace {

using charpointtest::CharPointDrawing;
using charpointtest::Record;
using wl::plan::CCharPoint;
using wl::plan::CCharPointCollection;
using Pointers = std::vector<CCharPointCollection::Pointer>;

class PointPlaces : public CharPointDrawing {
protected:
    // Points on a grid of 10 with some twins: one at the same place, one a hair aside, one a
    // little too far aside; the grid lies at survey coordinates.
    void Scatter(std::mt19937& random, int count) {
        std::uniform_int_distribution<int> cell(0, 5);
        for (int i = 0; i < count; ++i) {
            const AcGePoint2d at(kEast + 10.0 * cell(random), kNorth + 10.0 * cell(random));
            const double aside[] = {0.0, 0.0, 5e-7, 3e-6};
            const double shift = aside[i % 4];
            ASSERT_NE(Create(Record(L"1", at.x + shift, at.y)), nullptr);
        }
    }

    static AcGePoint2dArray Path(std::initializer_list<AcGePoint2d> points) {
        AcGePoint2dArray path;
        for (const AcGePoint2d& point : points) path.append(point);
        return path;
    }

    // Points at and about the grid's places, and lines along and across its rows.
    std::vector<AcGePoint2dArray> Asked() const {
        std::vector<AcGePoint2dArray> asked;
        for (int i = 0; i <= 5; ++i) {
            for (int j = 0; j <= 5; ++j) {
                const AcGePoint2d at(kEast + 10.0 * i, kNorth + 10.0 * j);
                for (const double aside : {0.0, 5e-7, 1.5e-6, 3e-6})
                    asked.push_back(
                        Path({at + AcGeVector2d(aside, 0), at + AcGeVector2d(aside, 0)}));
            }
            const double y = kNorth + 10.0 * i;
            asked.push_back(Path({AcGePoint2d(kEast - 5, y), AcGePoint2d(kEast + 55, y)}));
            asked.push_back(Path({AcGePoint2d(kEast + 55, y + 4e-7), AcGePoint2d(kEast - 5, y)}));
            asked.push_back(Path({AcGePoint2d(kEast, y), AcGePoint2d(kEast + 50, y + 10),
                                  AcGePoint2d(kEast + 50, y + 40)}));
        }
        return asked;
    }

    // How many of the asks found a point, so that a case cannot pass by finding none.
    int ExpectAnswersAsTheCollection(CCharPointCollection::Places& places) {
        CCharPointCollection& points = Points();
        int found = 0;
        for (const AcGePoint2dArray& path : Asked()) {
            CCharPoint* expected = nullptr;
            points.FindAtPoint(path[0], expected);
            EXPECT_EQ(places.AtPoint(path[0]), expected);
            Pointers walked, looked;
            EXPECT_EQ(places.FindOnPath(path, looked), points.FindOnPath(path, walked));
            EXPECT_EQ(looked, walked);
            EXPECT_EQ(places.GetObjectsOnPath(path, looked), points.GetObjectsOnPath(path, walked));
            EXPECT_EQ(looked, walked);
            if (!walked.empty()) ++found;
        }
        return found;
    }

    static constexpr double kEast = 5'420'000.0;
    static constexpr double kNorth = 7'310'000.0;
};

TEST_F(PointPlaces, LookUpsAnswerAsTheCollectionsWalks) {
    std::mt19937 random(7);
    Scatter(random, 60);
    CCharPointCollection::Places places(Points());
    EXPECT_GT(ExpectAnswersAsTheCollection(places), 40);
}

TEST_F(PointPlaces, PointsMadeMeanwhileAreFoundAndALostOneIsNot) {
    std::mt19937 random(11);
    Scatter(random, 20);
    CCharPointCollection::Places places(Points());
    ASSERT_EQ(places.AtPoint(AcGePoint2d(kEast + 25, kNorth + 25)), nullptr);
    CCharPoint* made = Create(Record(L"2", kEast + 25, kNorth + 25));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(places.AtPoint(AcGePoint2d(kEast + 25, kNorth + 25)), made);
    Scatter(random, 20);
    EXPECT_GT(ExpectAnswersAsTheCollection(places), 20);
    ASSERT_TRUE(Points().EraseObject(made));
    EXPECT_EQ(places.AtPoint(AcGePoint2d(kEast + 25, kNorth + 25)), nullptr);
    EXPECT_GT(ExpectAnswersAsTheCollection(places), 20);
}

}  // namespace
