/*
 * Pins down CInterval, a range that may lack its lower bound, its upper bound or both. Small
 * factories build the operands, and Held captures the state and stored bounds so that results can
 * be compared exactly, without the interval's own tolerant equality. Most tests walk a table of
 * operand pairs and print both operands on failure. The tables also fix how reversed bounds, gaps
 * below the tolerance and failed operations behave.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "geometry/core/Interval.h"

namespace kest::geometry {
namespace {

// The four factories cover the four states. In the two-argument form with a bool, true makes the
// number the lower bound and false makes it the upper bound.
CInterval all() { return CInterval(); }
CInterval upTo(double upper) { return CInterval(false, upper); }
CInterval from(double lower) { return CInterval(true, lower); }
CInterval between(double lower, double upper) { return CInterval(lower, upper); }

// What an interval holds: state and the two stored bounds.
struct Held {
    // 0 is unbounded, 1 has an upper bound, 2 has a lower bound and 3 has both, so the value works
    // as two bits: 1 for upper and 2 for lower.
    int state;
    // A missing bound still has a stored value: upTo(5) holds lower 0, from(5) repeats 5 as its
    // upper, and an unbounded interval holds 0 and 0. The state must be read before trusting
    // either number.
    double lower, upper;
};

Held held(const CInterval& i) { return {i.state(), i.lowerBound(), i.upperBound()}; }

// Comparison is exact on purpose of the tables: a bound that is off by 5e-10 has to count as a
// different result.
bool operator==(const Held& a, const Held& b) {
    return a.state == b.state && a.lower == b.lower && a.upper == b.upper;
}

// GoogleTest uses this operator to print a Held in failure messages, and the tests stream it
// themselves to identify the failing row.
std::ostream& operator<<(std::ostream& out, const Held& h) {
    return out << "{state " << h.state << ", " << h.lower << ", " << h.upper << "}";
}

TEST(Interval, StorageOfEachState) {
    EXPECT_EQ(held(all()), (Held{0, 0, 0}));
    EXPECT_EQ(held(upTo(5)), (Held{1, 0, 5}));
    EXPECT_EQ(held(from(5)), (Held{2, 5, 5}));
    // Reversed bounds are stored as given, neither swapped nor refused, so the operations tested
    // below have to cope with lower > upper.
    EXPECT_EQ(held(between(10, 0)), (Held{3, 10, 0}));
    CInterval i = between(1, 2);
    // Calling set() without arguments drops both bounds and also zeroes the stored values.
    EXPECT_EQ(held(i.set()), (Held{0, 0, 0}));
    EXPECT_EQ(held(CInterval().set(true, 4)), (Held{2, 4, 4}));
    EXPECT_EQ(held(CInterval().set(false, 4)), (Held{1, 0, 4}));
}

TEST(Interval, AddingTheOtherBoundKeepsTheOneAlreadyHeld) {
    // The state bits add up: 1 for the upper bound plus 2 for the new lower bound gives 3, and the
    // 5 already held is kept.
    EXPECT_EQ(held(upTo(5).setLower(1)), (Held{3, 1, 5}));
    EXPECT_EQ(held(from(1).setUpper(5)), (Held{3, 1, 5}));
}

TEST(Interval, DefaultToleranceIsReadAtConstruction) {
    // The default tolerance is a global shared by the whole test program, so it is saved here and
    // put back before the checks. The last check depends on that order, because its new interval
    // must read 1e-9 again.
    const CTol saved = CContext::gTol;
    CContext::gTol.setEqualPoint(1e-6);
    const CInterval i;
    CContext::gTol = saved;
    EXPECT_EQ(i.tolerance(), 1e-6);
    // An interval without both bounds reports length -1, and an unbounded one reports element 0.
    EXPECT_EQ(i.length(), -1.0);
    EXPECT_EQ(i.element(), 0.0);
    EXPECT_EQ(CInterval().tolerance(), 1e-9);
}

TEST(Interval, MeasuresAndSingletons) {
    EXPECT_EQ(between(2, 7).length(), 5.0);
    // The length is upper minus lower with its sign, so a negative result can come from reversed
    // bounds as well as from a missing bound.
    EXPECT_EQ(between(7, 2).length(), -5.0);
    EXPECT_EQ(from(3).length(), -1.0);
    EXPECT_EQ(from(5).element(), 5.0);
    EXPECT_EQ(upTo(4).element(), 4.0);
    // With two bounds the upper one is returned. The value agrees with the stored upper bound in
    // the other cases too, since from(5) stores 5 there.
    EXPECT_EQ(between(1, 9).element(), 9.0);
    // A width of 1e-10 is within the default tolerance of 1e-9, so the two ends count as one
    // point.
    EXPECT_TRUE(between(3, 3 + 1e-10).isSingleton());
    EXPECT_FALSE(between(0, 10).isSingleton());
    EXPECT_FALSE(from(3).isSingleton());
    EXPECT_TRUE(between(0, 1).isBounded() && upTo(1).isBoundedAbove() && from(1).isBoundedBelow());
    EXPECT_TRUE(all().isUnBounded());
}

TEST(Interval, CopiesAreIndependent) {
    CInterval original = between(0, 1);
    const CInterval copy(original);
    // Both the bounds and the tolerance of the original change after the copy was made, and the
    // copy must keep 0, 1 and 1e-9.
    original.set(5, 6).setTolerance(0.5);
    EXPECT_EQ(held(copy), (Held{3, 0, 1}));
    EXPECT_EQ(copy.tolerance(), 1e-9);
    CInterval assigned;
    assigned = original;
    EXPECT_EQ(assigned.tolerance(), 0.5);
    // Assigning an interval to itself must leave its bounds intact.
    assigned = assigned;
    EXPECT_EQ(held(assigned), (Held{3, 5, 6}));
}

TEST(Interval, ContainsAValue) {
    // The tolerance widens a bounded end outwards: 10 + 5e-10 is inside [0, 10], while 10 + 1e-9
    // is already outside. The reversed pair (10, 0) contains 5, so the order of the bounds does
    // not matter. A missing bound sets no limit on its side.
    const struct {
        CInterval interval;
        double x;
        bool contained;
    } cases[] = {
        {between(0, 10), 10 + 5e-10, true},
        {between(0, 10), -5e-10, true},
        {between(0, 10), 10 + 2e-9, false},
        {between(10, 0), 5, true},
        {between(0, 10), 10 + 1e-9, false},
        {upTo(5), -1000, true},
        {upTo(5), 5, true},
        {upTo(5), 6, false},
        {from(5), 1e9, true},
        {from(5), 5 - 5e-10, true},
        {from(5), 4, false},
        {all(), -1e300, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.interval.contains(c.x), c.contained) << held(c.interval) << " " << c.x;
    }
}

TEST(Interval, EqualityAtTheEnds) {
    EXPECT_TRUE(between(0, 10).isEqualAtUpper(10 + 5e-10));
    EXPECT_FALSE(between(0, 10).isEqualAtUpper(0));
    // The state decides before the number does: from(10) stores 10 as its upper value but has no
    // upper bound. The same holds below for upTo(10), whose stored lower value is 0.
    EXPECT_FALSE(from(10).isEqualAtUpper(10));
    EXPECT_TRUE(from(10).isEqualAtLower(10));
    EXPECT_FALSE(upTo(10).isEqualAtLower(0));
}

TEST(Interval, ComparedWithAValue) {
    // An interval is above x when its lower bound is greater than x, and below x when its upper
    // bound is less. For [2, 5] and x = 3 all four answers are false, so the negation of > does
    // not give <=. A missing bound makes the comparisons that depend on it false.
    const struct {
        CInterval interval;
        double x;
        bool above, aboveOrAt, below, belowOrAt;
    } cases[] = {
        {between(2, 5), 1, true, true, false, false},
        {between(2, 5), 2, false, true, false, false},
        {between(2, 5), 3, false, false, false, false},
        {between(2, 5), 5, false, false, false, true},
        {between(2, 5), 6, false, false, true, true},
        {from(2), 1, true, true, false, false},
        {from(2), 2, false, true, false, false},
        {upTo(5), 6, false, false, true, true},
        {upTo(5), 5, false, false, false, true},
        {all(), 0, false, false, false, false},
    };
    for (const auto& c : cases) {
        const CInterval& i = c.interval;
        EXPECT_EQ(i > c.x, c.above) << held(i) << " " << c.x;
        EXPECT_EQ(i >= c.x, c.aboveOrAt) << held(i) << " " << c.x;
        EXPECT_EQ(i < c.x, c.below) << held(i) << " " << c.x;
        EXPECT_EQ(i <= c.x, c.belowOrAt) << held(i) << " " << c.x;
        // With the value on the left the operators mirror: x < i has to answer the same as i > x,
        // so the expected columns are reused.
        EXPECT_EQ(c.x < i, c.above);
        EXPECT_EQ(c.x <= i, c.aboveOrAt);
        EXPECT_EQ(c.x > i, c.below);
        EXPECT_EQ(c.x >= i, c.belowOrAt);
    }
}

TEST(Interval, ComparedWithAnotherInterval) {
    // Overlap does not prevent an order: [2, 6] > [1, 5] because its ends lie higher. Where one
    // end is missing the other decides, as with from(2) against [1, 9], and 2 against 2 + 5e-10
    // counts as a tie. An unbounded receiver has no order relative to [0, 1].
    const struct {
        CInterval t, o;
        bool greater, greaterOrEqual, less, lessOrEqual;
    } cases[] = {
        {between(2, 6), between(1, 5), true, true, false, false},
        {between(2, 6), between(2, 6), false, true, false, true},
        {between(1, 5), between(2, 6), false, false, true, true},
        {from(2), between(1, 9), true, true, false, false},
        {from(2), from(2 + 5e-10), false, true, false, false},
        {upTo(5), upTo(6), false, false, true, true},
        {upTo(5), between(0, 5 - 5e-10), false, false, false, true},
        {all(), between(0, 1), false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t > c.o, c.greater) << held(c.t) << " " << held(c.o);
        EXPECT_EQ(c.t >= c.o, c.greaterOrEqual) << held(c.t) << " " << held(c.o);
        EXPECT_EQ(c.t < c.o, c.less) << held(c.t) << " " << held(c.o);
        EXPECT_EQ(c.t <= c.o, c.lessOrEqual) << held(c.t) << " " << held(c.o);
    }
}

TEST(Interval, Equality) {
    // Only bounds that both sides have are compared, so [0, 10] equals upTo(10) and also from(0).
    // Equality is therefore not transitive: upTo(10) and from(10) share no bound and differ. An
    // unbounded interval equals another unbounded one but none of the bounded ones listed.
    const struct {
        CInterval t, o;
        bool equal;
    } cases[] = {
        {between(0, 10), upTo(10), true},
        {upTo(10), between(0, 10), true},
        {between(0, 10), from(0), true},
        {between(0, 10), between(5e-10, 10 - 5e-10), true},
        {between(0, 10), between(0, 11), false},
        {all(), all(), true},
        {all(), upTo(10), false},
        {all(), between(0, 10), false},
        {between(0, 10), all(), false},
        {upTo(10), from(10), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t == c.o, c.equal) << held(c.t) << " " << held(c.o);
        EXPECT_EQ(c.t != c.o, !c.equal);
    }
}

TEST(Interval, ContainsAnotherInterval) {
    // The receiver checks the ends on which it is bounded itself. upTo(5) accepts the reversed
    // pair (7, 4) because the upper value 4 is below 5, and the 7 is not held against it. An
    // operand that is open on a side where the receiver is bounded is not contained.
    const struct {
        CInterval t, o;
        bool contained;
    } cases[] = {
        {all(), between(5, 3), true},
        {between(0, 10), between(2, 3), true},
        {between(0, 10), between(-1, 3), false},
        {between(0, 10), between(0, 10 + 5e-10), true},
        {between(0, 10), from(2), false},
        {upTo(5), between(-100, 5), true},
        {upTo(5), between(7, 4), true},
        {upTo(5), upTo(6), false},
        {from(5), between(5, 1e9), true},
        {from(5), upTo(6), false},
        {between(0, 1), all(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t.contains(c.o), c.contained) << held(c.t) << " " << held(c.o);
    }
}

TEST(Interval, Intersection) {
    // Marks the rows without an intersection. No successful row produces 77 and 88, so finding
    // them afterwards shows that the output was not written.
    const Held untouched{3, 77, 88};
    const struct {
        // Ends that miss each other by less than the tolerance still meet, and the result keeps
        // the raw bounds: [0, 10] with [10 + 5e-10, 20] gives lower 10 + 5e-10 and upper 10,
        // slightly reversed. A truly reversed operand such as (5, 3) or (9, 0) has no
        // intersection, even with an unbounded partner.
        CInterval t, o;
        Held result;  // `untouched` when they do not intersect
    } cases[] = {
        {between(0, 10), between(10 + 5e-10, 20), {3, 10 + 5e-10, 10}},
        {between(0, 10), between(11, 20), untouched},
        {all(), between(5, 3), untouched},
        {all(), between(3, 5), {3, 3, 5}},
        {all(), all(), {0, 0, 0}},
        {all(), upTo(4), {1, 0, 4}},
        {all(), from(4), {2, 4, 4}},
        {upTo(4), upTo(2), {1, 0, 2}},
        {upTo(4), from(2), {3, 2, 4}},
        {upTo(4), from(5), untouched},
        {upTo(4), between(1, 9), {3, 1, 4}},
        {from(2), upTo(4), {3, 2, 4}},
        {from(2), from(3), {2, 3, 3}},
        {from(2), between(0, 9), {3, 2, 9}},
        {from(2), between(0, 1), untouched},
        {between(0, 9), all(), {3, 0, 9}},
        {between(9, 0), all(), untouched},
        {between(0, 9), upTo(4), {3, 0, 4}},
        {between(0, 9), from(4), {3, 4, 9}},
        {between(0, 9), between(3, 12), {3, 3, 9}},
    };
    for (const auto& c : cases) {
        // Callers pass an unbounded result; a failed intersection must leave it alone.
        CInterval result;
        if (c.result == untouched) result.set(77, 88);
        // The query and the operation that delivers a result must agree on whether the two meet.
        EXPECT_EQ(c.t.isIntersectWith(c.o), !(c.result == untouched))
            << held(c.t) << " " << held(c.o);
        EXPECT_EQ(c.t.intersectWith(c.o, result), !(c.result == untouched));
        EXPECT_EQ(held(result), c.result) << held(c.t) << " " << held(c.o);
    }
}

TEST(Interval, IntersectionWithAnUnboundedReceiverCopiesTheOtherWithItsTolerance) {
    CInterval result;
    // The result starts with the default tolerance, so finding 0.25 afterwards shows that the
    // tolerance was taken over along with the bounds.
    ASSERT_TRUE(all().intersectWith(CInterval(3, 5, 0.25), result));
    EXPECT_EQ(result.tolerance(), 0.25);
}

TEST(Interval, IntersectionMayWriteOverAnOperand) {
    CInterval operand = upTo(6);
    // The same object serves as input and output, so it must survive being copied onto itself.
    ASSERT_TRUE(all().intersectWith(operand, operand));
    EXPECT_EQ(held(operand), (Held{1, 0, 6}));
}

TEST(Interval, Disjointness) {
    // Two half-bounded intervals are compared exactly: upTo(5) and from(5 + 1e-12) are disjoint.
    // As soon as one side has both bounds the tolerance applies, so [0, 1] and from(1 + 1e-10)
    // still touch. Two intervals open on the same side, such as upTo(1) and upTo(-5), overlap.
    const struct {
        CInterval t, o;
        bool disjoint;
    } cases[] = {
        {upTo(5), from(5), false},
        {upTo(5), from(5 + 1e-12), true},
        {from(5), upTo(4), true},
        {between(0, 1), between(1 + 1e-10, 2), false},
        {between(0, 1), between(1 + 1e-8, 2), true},
        {between(1, 0), between(3, 2), true},
        {between(0, 1), from(1 + 1e-10), false},
        {between(0, 1), upTo(-1), true},
        {upTo(1), between(3, 2), true},
        {from(5), between(1, 4), true},
        {all(), between(8, 9), false},
        {between(0, 1), all(), false},
        {upTo(1), upTo(-5), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t.isDisjoint(c.o), c.disjoint) << held(c.t) << " " << held(c.o);
    }
}

TEST(Interval, Subtraction) {
    // Fills the columns of pieces that do not exist. It is not compared with anything, because the
    // checks below look at the first `count` pieces.
    const Held none{-1, 0, 0};
    // The count is the number of pieces left, the lower one first: [0, 10] minus [2, 3] leaves [0,
    // 2] and [3, 10]. Pieces keep the cut point as their bound, since intervals are closed. A
    // remainder narrower than the tolerance is dropped, so [0, 10] minus [5e-10, 20] leaves
    // nothing. If the operands do not meet, the receiver comes back as the single piece.
    const struct {
        CInterval t, o;
        int count;
        Held first, second;
    } cases[] = {
        {between(0, 10), between(2, 3), 2, {3, 0, 2}, {3, 3, 10}},
        {between(0, 10), between(0, 10), 0, none, none},
        {between(0, 10), between(5e-10, 20), 0, none, none},
        {between(0, 10), between(5, 20), 1, {3, 0, 5}, none},
        {between(0, 10), between(-5, 5), 1, {3, 5, 10}, none},
        {between(0, 10), between(20, 30), 1, {3, 0, 10}, none},
        {between(0, 10), between(5e-10, 5), 1, {3, 5, 10}, none},
        {between(0, 10), all(), 0, none, none},
        {upTo(5), all(), 0, none, none},
        {all(), upTo(5), 1, {2, 5, 5}, none},
        {all(), from(5), 1, {1, 0, 5}, none},
        {all(), between(1, 2), 2, {1, 0, 1}, {2, 2, 2}},
        {upTo(5), upTo(6), 0, none, none},
        {upTo(5), upTo(2), 1, {3, 2, 5}, none},
        {upTo(5), from(3), 1, {1, 0, 3}, none},
        {upTo(5), between(7, 9), 1, {1, 0, 5}, none},
        {upTo(5), between(1, 3), 2, {1, 0, 1}, {3, 3, 5}},
        {upTo(5), between(1, 7), 1, {1, 0, 1}, none},
        {from(5), upTo(7), 1, {2, 7, 7}, none},
        {from(5), from(2), 0, none, none},
        {from(5), from(7), 1, {3, 5, 7}, none},
        {from(5), between(1, 3), 1, {2, 5, 5}, none},
        {from(5), between(1, 7), 1, {2, 7, 7}, none},
        {from(5), between(6, 7), 2, {3, 5, 6}, {2, 7, 7}},
        {between(2, 4), upTo(1), 1, {3, 2, 4}, none},
        {between(2, 4), upTo(5), 0, none, none},
        {between(2, 4), upTo(3), 1, {3, 3, 4}, none},
        {between(2, 4), from(5), 1, {3, 2, 4}, none},
        {between(2, 4), from(3), 1, {3, 2, 3}, none},
        {between(2, 4), from(1), 0, none, none},
    };
    for (const auto& c : cases) {
        CInterval first;
        CInterval second;
        // A wrong count ends the test here, because it would make the comparison of the pieces
        // below meaningless.
        ASSERT_EQ(c.t.subtract(c.o, first, second), c.count) << held(c.t) << " " << held(c.o);
        if (c.count > 0) {
            EXPECT_EQ(held(first), c.first) << held(c.t) << " " << held(c.o);
        }
        if (c.count > 1) {
            EXPECT_EQ(held(second), c.second) << held(c.t) << " " << held(c.o);
        }
    }
}

TEST(Interval, MergeIsTheSmallestIntervalHoldingBoth) {
    // A bound survives when both operands have it, and then the outer one wins. The gap between
    // [0, 1] and [5, 6] is filled, giving [0, 6]. from(3) and upTo(1) have no common bound, so the
    // merge is unbounded although neither holds 2.
    const struct {
        CInterval t, o;
        Held merged;
    } cases[] = {
        {between(0, 1), between(5, 6), {3, 0, 6}},
        {between(5, 6), between(0, 1), {3, 0, 6}},
        {all(), between(0, 1), {0, 0, 0}},
        {between(0, 1), all(), {0, 0, 0}},
        {from(3), upTo(1), {0, 0, 0}},
        {upTo(1), from(3), {0, 0, 0}},
        {from(3), from(1), {2, 1, 1}},
        {upTo(3), upTo(7), {1, 0, 7}},
        {from(3), between(-1, 1), {2, -1, -1}},
        {between(-1, 1), from(3), {2, -1, -1}},
        {upTo(3), between(0, 9), {1, 0, 9}},
        {between(0, 9), upTo(3), {1, 0, 9}},
    };
    for (const auto& c : cases) {
        CInterval result;
        c.t.getMerge(c.o, result);
        EXPECT_EQ(held(result), c.merged) << held(c.t) << " " << held(c.o);
    }
}

TEST(Interval, UnsupportedOperationsThrowACharacterPointer) {
    CInterval i = between(0, 1);
    CInterval out;
    double value = 0;
    // The handler matches the thrown type exactly: a const char* or a std::exception would not be
    // caught here. The failure line is reached when the call returns normally.
    const auto expectThrown = [](auto call) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (char* text) {
            EXPECT_STREQ(text, "not implement");
        }
    };
    expectThrown([&] { i.isPeriodicallyOn(1.0, value); });
    expectThrown([&] { i.isContinuousAtUpper(out); });
    expectThrown([&] { i.isOverlapAtUpper(out, out); });
    // These overloads take an interval and throw, while the ones that take a number work as tested
    // above. The argument type alone chooses between them.
    expectThrown([&] { i.isEqualAtUpper(out); });
    expectThrown([&] { i.isEqualAtLower(out); });
}

}  // namespace
}  // namespace kest::geometry
