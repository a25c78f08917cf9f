// The arranger's route edits: whether the route runs forward (found by binary search) or not
// (scanned whole), every edit gives the points, bit for bit, that a plain scan of every piece
// gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "warmline/profile-trace/arranger/RouteEditor.h"

namespace {

using wl::profile::RouteEditor;
using Points = std::vector<AcGePoint2d>;

// Comparisons with NaN are false, so at a NaN station the plain scan neither moves nor inserts a
// point. A binary search has to be brought to the same result on purpose.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// An endless station lies inside no piece, so setting a point there changes nothing, but as a
// bound of a removal it reaches past every finite point.
constexpr double kInf = std::numeric_limits<double>::infinity();
// Stations closer than this count as the same point. A distance of exactly 1e-6 is already apart
// for SetPoint, yet still too near for a removal.
constexpr double kSame = 1e-6;

// The plain forms: every piece looked at from the last back, a point removed at a time.
void PlainSetPoint(Points& route, double station, const double* mark) {
    // One point makes no piece, so it keeps its level even when a mark is set right at its
    // station.
    if (route.size() < 2) return;
    // Going from the last piece back, a point inserted at i + 1 shifts only pieces already
    // visited.
    for (int i = static_cast<int>(route.size()) - 2; i >= 0; --i) {
        const AcGePoint2d from = route[i];
        const AcGePoint2d to = route[i + 1];
        // The start of the piece is tried before its end. With points at 10 - 5e-7 and 10 - 4e-7
        // closing the route and a mark at 10, the first of them moves to 10 and the last keeps its
        // own place, which leaves the route running back.
        if (mark != nullptr && std::abs(from.x - station) < kSame) {
            route[i] = AcGePoint2d(station, *mark);
        } else if (mark != nullptr && std::abs(to.x - station) < kSame) {
            route[i + 1] = AcGePoint2d(station, *mark);
        } else if (station - from.x >= kSame && to.x - station >= kSame) {
            // Without a mark the level is taken on the straight line: between (0, 10) and (10,
            // 12), station 5 gives 10 + 2 * 5 / 10 = 11. The divisor cannot be 0, as both ends are
            // at least 1e-6 away on opposite sides.
            const double level =
                mark != nullptr ? *mark
                                : from.y + (to.y - from.y) * (station - from.x) / (to.x - from.x);
            route.insert(route.begin() + i + 1, AcGePoint2d(station, level));
        }
    }
}

void PlainRemoveInside(Points& route, double from, double to) {
    // Points within 1e-6 of either bound stay, and so does a point whose station is NaN. With the
    // bounds the wrong way round nothing is removed.
    for (int i = static_cast<int>(route.size()) - 1; i >= 0; --i)
        if (route[i].x - from > kSame && to - route[i].x > kSame) route.erase(route.begin() + i);
}

void PlainRemoveOutside(Points& route, double from, double to) {
    // A point up to 1e-6 beyond a bound stays. Bounds the wrong way round remove points instead of
    // sparing them: with from 9 and to 1, the point at 5 fails both tests.
    for (int i = static_cast<int>(route.size()) - 1; i >= 0; --i)
        if (from - route[i].x > kSame || route[i].x - to > kSame) route.erase(route.begin() + i);
}

// Comparing bit patterns tells 0 from -0 and lets a NaN level match the same NaN, which comparing
// with == would not.
std::string Bits(const Points& points) {
    std::ostringstream text;
    for (const AcGePoint2d& point : points)
        text << std::hex << std::bit_cast<std::uint64_t>(point.x) << ','
             << std::bit_cast<std::uint64_t>(point.y) << ' ';
    return text.str();
}

Points Copied(const AcGePoint2dArray& route) { return {route.begin(), route.end()}; }

AcGePoint2dArray Array(const Points& points) {
    AcGePoint2dArray route;
    for (const AcGePoint2d& point : points) route.append(point);
    return route;
}

// One route edited both ways, the points compared after every edit.
class TwoRoutes {
public:
    explicit TwoRoutes(const Points& points) : m_plain(points), m_route(Array(points)) {}

    void SetPoint(double station, const double* mark) {
        PlainSetPoint(m_plain, station, mark);
        m_editor.SetPoint(station, mark);
        Compare("set " + Text(station) + (mark != nullptr ? " at " + Text(*mark) : ""));
    }
    void RemoveInside(double from, double to) {
        PlainRemoveInside(m_plain, from, to);
        m_editor.RemoveInside(from, to);
        Compare("inside " + Text(from) + " " + Text(to));
    }
    void RemoveOutside(double from, double to) {
        PlainRemoveOutside(m_plain, from, to);
        m_editor.RemoveOutside(from, to);
        Compare("outside " + Text(from) + " " + Text(to));
    }
    const Points& Plain() const { return m_plain; }
    bool Same() const { return m_same; }

private:
    static std::string Text(double value) {
        std::ostringstream text;
        // 17 digits are enough to give back the exact double; the default 6 would print 10 + 9e-7
        // as 10.
        text.precision(17);
        text << value;
        return text.str();
    }
    void Compare(const std::string& edit) {
        // Once the two routes differ, later edits would only repeat the first failure, so the
        // first edit that parts them is the one reported.
        if (!m_same) return;
        m_same = Bits(Copied(m_route)) == Bits(m_plain);
        EXPECT_TRUE(m_same) << "after " << edit << ":\n  " << Bits(Copied(m_route)) << "\n  "
                            << Bits(m_plain);
    }

    bool m_same = true;
    Points m_plain;
    AcGePoint2dArray m_route;
    // Must stay declared after m_route: members are initialised in order of declaration, and the
    // editor is built on that array.
    RouteEditor m_editor{m_route};
};

TEST(RouteEditor, SharpCasesGiveThePlainScansPoints) {
    const double mark = 7;
    const struct {
        const char* what;
        Points route;
        double station;
        bool withMark;
    } cases[] = {
        {"inside a piece", {{0, 10}, {10, 12}, {20, 12}}, 5, false},
        {"inside, with a mark", {{0, 10}, {10, 12}, {20, 12}}, 5, true},
        {"on a point within 1e-6", {{0, 10}, {10, 12}, {20, 12}}, 10 + 9e-7, true},
        {"just off a point", {{0, 10}, {10, 12}, {20, 12}}, 10 + 1.1e-6, true},
        {"on the first point", {{0, 10}, {10, 12}}, -5e-7, true},
        {"on the last point", {{0, 10}, {10, 12}}, 10 + 5e-7, true},
        {"the last two near: the last keeps its own",
         {{0, 10}, {10 - 5e-7, 11}, {10 - 4e-7, 12}},
         10,
         true},
        {"the first two near", {{-4e-7, 10}, {-3e-7, 11}, {10, 12}}, 0, true},
        {"equal stations", {{0, 10}, {5, 11}, {5, 13}, {5, 14}, {10, 12}}, 5, true},
        {"equal stations, no mark", {{0, 10}, {5, 11}, {5, 13}, {10, 12}}, 5, false},
        {"a vertical piece", {{0, 10}, {5 - 5e-7, 11}, {5 + 4e-7, 13}, {10, 12}}, 5, false},
        {"before the route", {{0, 10}, {10, 12}}, -3, true},
        {"after the route", {{0, 10}, {10, 12}}, 30, false},
        {"a NaN station", {{0, 10}, {10, 12}}, kNaN, true},
        {"an endless station", {{0, 10}, {10, 12}}, kInf, false},
        {"a route running back", {{20, 12}, {10, 12}, {0, 10}, {10, 11}}, 10, true},
        {"a route running back, no mark", {{20, 12}, {0, 10}, {10, 11}, {5, 3}}, 7, false},
        {"a NaN in the route", {{0, 10}, {kNaN, 12}, {20, 12}}, 5, false},
        {"one point", {{0, 0}}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoRoutes routes(c.route);
        routes.SetPoint(c.station, c.withMark ? &mark : nullptr);
        // The edit may have left the route running back; the next ones must still agree.
        routes.SetPoint(c.station + 2.5, nullptr);
        // For the first case this sequence adds 7.5 at level 11.5 and 2.5 at level 7, then drops 5
        // and finally 0, 10 and 20, leaving two points.
        routes.SetPoint(c.station - 2.5, &mark);
        routes.RemoveInside(c.station - 1, c.station + 1);
        routes.RemoveOutside(c.station - 4, c.station + 4);
    }
}

// Stations of a forward route by steps: equal, within 1e-6, at 1e-6 and well apart.
Points ForwardRoute(std::mt19937& random, int count) {
    // No step is negative, so the stations never decrease, and the 0 gives vertical pieces.
    const double steps[] = {0, 1e-7, 5e-7, 9.99e-7, 1e-6, 1.01e-6, 2e-6, 0.5, 3};
    std::uniform_int_distribution<int> step(0, 8);
    std::uniform_real_distribution<double> mark(-5, 5);
    Points route;
    // From 0 the steps of 1e-6 stay exact, so distances fall on the bound itself.
    double x = random() % 2 == 0 ? 0.0 : mark(random);
    for (int i = 0; i < count; ++i) {
        route.emplace_back(x, mark(random));
        x += steps[step(random)];
    }
    return route;
}

// A station near a point of the route (off by one of the telling offsets), a few millionths
// off 0, between the route's ends, before or after it, or not finite.
double Station(std::mt19937& random, const Points& route) {
    const double offsets[] = {0, 1e-7, -1e-7, 9.99e-7, -9.99e-7, 1e-6, -1e-6, 1.01e-6, -1.01e-6};
    std::uniform_int_distribution<int> kind(0, 19), offset(0, 8), millionths(-3, 3);
    std::uniform_real_distribution<double> anywhere(-10, 60);
    // Of the twenty kinds, three are not finite, two lie within 3e-6 of 0, two fall anywhere, and
    // the other thirteen land on or near a point of the route.
    const int k = kind(random);
    if (k == 0) return kNaN;
    if (k == 1) return kInf;
    if (k == 2) return -kInf;
    if (k < 5) return millionths(random) * 1e-6;
    // An empty route must leave here: size() - 1 below would wrap round to a huge index.
    if (k < 7 || route.empty()) return anywhere(random);
    std::uniform_int_distribution<std::size_t> at(0, route.size() - 1);
    return route[at(random)].x + offsets[offset(random)];
}

TEST(RouteEditor, RandomEditsOfRandomRoutesGiveThePlainScansPoints) {
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> length(0, 60), edit(0, 9), shuffled(0, 4);
    std::uniform_real_distribution<double> level(-5, 5);
    int forwardRoutes = 0;
    for (int round = 0; round < 400; ++round) {
        Points start = ForwardRoute(random, length(random));
        // A route given through points may run back anywhere.
        const bool forward = shuffled(random) != 0;
        if (!forward && start.size() > 1) std::shuffle(start.begin(), start.end(), random);
        // Four routes in five stay forward, about 320 of 400. The bound of 250 at the end makes
        // sure the binary search was really put to work.
        forwardRoutes += forward ? 1 : 0;
        TwoRoutes routes(start);
        for (int step = 0; step < 40 && routes.Same(); ++step) {
            // The station is drawn from the route as edited so far, so later edits also land near
            // points that earlier ones set.
            const double station = Station(random, routes.Plain());
            const int e = edit(random);
            if (e < 3) {
                routes.SetPoint(station, nullptr);
            } else if (e < 7) {
                // A NaN mark is a level like any other: it is stored, and later interpolation next
                // to it gives NaN on both sides.
                const double mark = e == 6 ? kNaN : level(random);
                routes.SetPoint(station, &mark);
            } else if (e < 9) {
                // The second bound is drawn independently, so reversed, equal and non-finite
                // ranges come up as well.
                routes.RemoveInside(station, Station(random, routes.Plain()));
            } else {
                routes.RemoveOutside(station, Station(random, routes.Plain()));
            }
        }
        ASSERT_TRUE(routes.Same()) << "route " << round;
    }
    EXPECT_GT(forwardRoutes, 250);
}

}  // namespace
