/*
 * Turns fit points into a clamped B-spline, evaluates the curve at a parameter and samples it as a
 * chain of points. Interpolation chooses parameters and knots, then solves one linear system whose
 * unknowns are the control points. Evaluation finds the knot span and blends the degree + 1
 * control points that act there. Sampling calls evaluation repeatedly and halves each stretch
 * until its chord is close enough. All of them rely on there being as many knots as control points
 * plus degree plus one.
 */
#include "platform/db/entities/imp/SplineFit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::db {

namespace {

// Pieces every knot span is cut into at least, so that an S-bend between the ends of a
// span is not taken for a straight one.
constexpr int kLeastPiecesPerSpan = 4;
// Bounds the recursion even if the tolerance is never met: each starting piece yields at most 2^12
// = 4096 chords.
constexpr int kDeepestHalving = 12;

// The span of the knot vector that holds the parameter, for `count` control points.
int FindSpan(const std::vector<double>& knots, int degree, int count, double u) {
    // At the end of the range the search below would land on an empty span among the repeated end
    // knots, so the last control point's span is taken instead.
    if (u >= knots[static_cast<size_t>(count)]) return count - 1;
    // Finds the last knot not above u, which steps over repeated knots. With knots 0 0 0 0 0.5 1 1
    // 1 1, degree 3 and 5 control points, u = 0.5 gives span 4.
    const auto upper = std::upper_bound(knots.begin() + degree, knots.begin() + count + 1, u);
    return static_cast<int>(upper - knots.begin()) - 1;
}

// The degree + 1 basis functions that do not vanish at u in the span.
std::vector<double> BasisFunctions(const std::vector<double>& knots, int degree, int span,
                                   double u) {
    const auto p = static_cast<size_t>(degree);
    const auto i = static_cast<size_t>(span);
    std::vector<double> basis(p + 1, 0.0);
    std::vector<double> left(p + 1, 0.0);
    std::vector<double> right(p + 1, 0.0);
    basis[0] = 1.0;
    // Raises the degree by one each round, in place; `saved` carries the part of each function
    // that belongs to the next one. For degree 1 on a span from 0 to 1, u = 0.25 ends with 0.75
    // and 0.25.
    for (size_t j = 1; j <= p; ++j) {
        left[j] = u - knots[i + 1 - j];
        right[j] = knots[i + j] - u;
        double saved = 0.0;
        for (size_t r = 0; r < j; ++r) {
            const double denominator = right[r + 1] + left[j - r];
            // Repeated knots can make the denominator zero, and such a term counts as zero by
            // convention.
            const double share = denominator != 0.0 ? basis[r] / denominator : 0.0;
            basis[r] = saved + right[r + 1] * share;
            saved = left[j - r] * share;
        }
        basis[j] = saved;
    }
    return basis;
}

// Solves the square system in place; false when it is singular.
bool Solve(std::vector<std::vector<double>>& matrix, std::vector<AcGeVector3d>& rhs) {
    const size_t n = rhs.size();
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        // The largest entry of the column becomes the pivot, which limits rounding errors and also
        // handles a zero on the diagonal.
        for (size_t r = col + 1; r < n; ++r)
            if (std::fabs(matrix[r][col]) > std::fabs(matrix[pivot][col])) pivot = r;
        if (std::fabs(matrix[pivot][col]) < 1e-14) return false;
        std::swap(matrix[pivot], matrix[col]);
        std::swap(rhs[pivot], rhs[col]);
        for (size_t r = col + 1; r < n; ++r) {
            const double f = matrix[r][col] / matrix[col][col];
            if (f == 0.0) continue;
            for (size_t c = col; c < n; ++c) matrix[r][c] -= f * matrix[col][c];
            rhs[r] -= rhs[col] * f;
        }
    }
    for (size_t r = n; r-- > 0;) {
        for (size_t c = r + 1; c < n; ++c) rhs[r] -= rhs[c] * matrix[r][c];
        rhs[r] /= matrix[r][r];
    }
    return true;
}

// The derivative by the normalised parameter at an end: the tangent's direction, or the
// end chord's, times the length of the whole chain of chords.
AcGeVector3d EndDerivative(const AcGeVector3d& tangent, const AcGeVector3d& chord, double total) {
    const AcGeVector3d direction = tangent.isZeroLength() ? chord : tangent;
    return direction.normal() * total;
}

}  // namespace

// The fields are changed only after the system is solved, so on a false return they are as they
// were.
bool InterpolateFitPoints(SplineFields& fields) {
    const std::vector<AcGePoint3d>& fit = fields.fitPoints;
    if (fit.size() < 2) return false;
    const size_t last = fit.size() - 1;
    std::vector<double> params(fit.size(), 0.0);
    // Parameters grow with the distance between points: chords of 3 and 1 give 0, 3 and 4, which
    // become 0, 0.75 and 1 once divided by the total.
    for (size_t k = 1; k <= last; ++k) params[k] = params[k - 1] + fit[k].distanceTo(fit[k - 1]);
    const double total = params[last];
    if (total <= 0.0) return false;
    for (double& param : params) param /= total;
    params[last] = 1.0;

    // Two equations more than points, for the end derivatives.
    const size_t count = fit.size() + 2;
    // A degree needs at least one more control point than its value: two fit points make four
    // control points and allow degree 3 at most.
    const int degree = std::clamp<int>(fields.degree, 1, static_cast<int>(count) - 1);
    const auto p = static_cast<size_t>(degree);
    std::vector<double> knots(p + 1, 0.0);
    // Each inner knot is the mean of `degree` neighbouring parameters, which keeps the knots
    // spread like the points. For parameters 0, 0.75, 1 and degree 3 there is one: 1.75 / 3, about
    // 0.583.
    for (size_t j = 0; j + p + 1 < count + 1; ++j) {
        if (knots.size() == count) break;
        double sum = 0.0;
        for (size_t i = j; i < j + p; ++i) sum += params[std::min(i, last)];
        knots.push_back(sum / static_cast<double>(p));
    }
    knots.resize(count, 0.0);
    knots.insert(knots.end(), p + 1, 1.0);

    std::vector<std::vector<double>> matrix(count, std::vector<double>(count, 0.0));
    std::vector<AcGeVector3d> rhs(count);
    matrix[0][0] = 1.0;
    rhs[0] = fit[0].asVector();
    // At a clamped start the derivative is degree / knots[p + 1] times the step from the first
    // control point to the second. This row states that step, hence the inverse factor on the
    // right side.
    matrix[1][0] = -1.0;
    matrix[1][1] = 1.0;
    rhs[1] = EndDerivative(fields.startTangent, fit[1] - fit[0], total) * (knots[p + 1] / degree);
    // Row 1 holds the start tangent, so inner point k goes into row k + 1. Its only entries are
    // the basis functions that act at its parameter.
    for (size_t k = 1; k < last; ++k) {
        const int span = FindSpan(knots, degree, static_cast<int>(count), params[k]);
        const std::vector<double> basis = BasisFunctions(knots, degree, span, params[k]);
        for (size_t j = 0; j <= p; ++j) matrix[k + 1][static_cast<size_t>(span) - p + j] = basis[j];
        rhs[k + 1] = fit[k].asVector();
    }
    // Mirrors the start: the last step between control points follows from the end derivative and
    // the width of the last knot span.
    matrix[count - 2][count - 2] = -1.0;
    matrix[count - 2][count - 1] = 1.0;
    rhs[count - 2] = EndDerivative(fields.endTangent, fit[last] - fit[last - 1], total) *
                     ((1.0 - knots[count - 1]) / degree);
    matrix[count - 1][count - 1] = 1.0;
    rhs[count - 1] = fit[last].asVector();
    if (!Solve(matrix, rhs)) return false;

    fields.degree = static_cast<Adesk::Int16>(degree);
    fields.knots = std::move(knots);
    // The solved control points belong to a curve without weights; old weights would bend it away
    // from the fit points.
    fields.weights.clear();
    fields.controlPoints.clear();
    for (const AcGeVector3d& point : rhs)
        fields.controlPoints.push_back(AcGePoint3d::kOrigin + point);
    return true;
}

AcGePoint3d EvaluateSpline(const SplineFields& fields, double param) {
    const int count = static_cast<int>(fields.controlPoints.size());
    const int degree = fields.degree;
    if (count == 0) return AcGePoint3d::kOrigin;
    // A knot count that does not fit would lead to reads outside the vectors, so the first control
    // point stands in for the curve.
    if (degree < 1 || fields.knots.size() != static_cast<size_t>(count + degree + 1)) {
        return fields.controlPoints.front();
    }
    const double u = std::clamp(param, fields.knots[static_cast<size_t>(degree)],
                                fields.knots[static_cast<size_t>(count)]);
    const int span = FindSpan(fields.knots, degree, count, u);
    const std::vector<double> basis = BasisFunctions(fields.knots, degree, span, u);
    AcGeVector3d sum;
    double weightSum = 0.0;
    for (int j = 0; j <= degree; ++j) {
        const auto index = static_cast<size_t>(span - degree + j);
        // Weights count only when there is one per control point; otherwise each is 1 and the
        // curve is an ordinary B-spline.
        const double weight =
            fields.weights.size() == fields.controlPoints.size() ? fields.weights[index] : 1.0;
        sum += fields.controlPoints[index].asVector() * (basis[static_cast<size_t>(j)] * weight);
        weightSum += basis[static_cast<size_t>(j)] * weight;
    }
    return AcGePoint3d::kOrigin + (weightSum != 0.0 ? sum / weightSum : sum);
}

namespace {

double DistanceToChord(const AcGePoint3d& point, const AcGePoint3d& start, const AcGePoint3d& end) {
    const AcGeVector3d chord = end - start;
    const double squared = chord.lengthSqrd();
    // Where a stretch closes on itself there is no chord direction, and the distance to the shared
    // end still shows how far the curve strays.
    if (squared == 0.0) return point.distanceTo(start);
    const double t = std::clamp((point - start).dotProduct(chord) / squared, 0.0, 1.0);
    return point.distanceTo(start + chord * t);
}

// Adds only the end of its stretch, as the caller has already added the start. The first half goes
// before the second, which keeps the points in curve order without repeating the joints.
void AppendHalving(const SplineFields& fields, double from, double to, const AcGePoint3d& start,
                   const AcGePoint3d& end, double tolerance, int depth,
                   std::vector<AcGePoint3d>& points) {
    const double middle = (from + to) / 2;
    const AcGePoint3d midpoint = EvaluateSpline(fields, middle);
    if (depth < kDeepestHalving && DistanceToChord(midpoint, start, end) >= tolerance) {
        AppendHalving(fields, from, middle, start, midpoint, tolerance, depth + 1, points);
        AppendHalving(fields, middle, to, midpoint, end, tolerance, depth + 1, points);
        return;
    }
    points.push_back(end);
}

}  // namespace

std::vector<AcGePoint3d> SampleSpline(const SplineFields& fields, double tolerance) {
    std::vector<AcGePoint3d> points;
    const size_t count = fields.controlPoints.size();
    const auto degree = static_cast<size_t>(std::max<int>(fields.degree, 1));
    // Without a matching knot vector the curve cannot be evaluated, so the control points
    // themselves are returned.
    if (count == 0 || fields.knots.size() != count + degree + 1) {
        points.assign(fields.controlPoints.begin(), fields.controlPoints.end());
        return points;
    }
    points.push_back(EvaluateSpline(fields, fields.knots[degree]));
    for (size_t span = degree; span < count; ++span) {
        const double from = fields.knots[span];
        const double to = fields.knots[span + 1];
        // Repeated knots enclose an empty span, which would only repeat the same point.
        if (to <= from) continue;
        for (int piece = 0; piece < kLeastPiecesPerSpan; ++piece) {
            const double a = from + (to - from) * piece / kLeastPiecesPerSpan;
            const double b = from + (to - from) * (piece + 1) / kLeastPiecesPerSpan;
            // A copy, not a reference: AppendHalving grows `points`, which may move its elements.
            const AcGePoint3d start = points.back();
            AppendHalving(fields, a, b, start, EvaluateSpline(fields, b), tolerance, 0, points);
        }
    }
    return points;
}

}  // namespace platform::db
