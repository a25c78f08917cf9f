/*
 * Supplies the matrix arithmetic as templates on the size N, working directly on plain arrays.
 * Products and inverses are built in local arrays and copied out last, so the output may be one of
 * the inputs. The column helpers look only at the leading block, leaving out the last row and
 * column, and rest on `ColumnDot` for lengths and angles.
 */
#pragma once
// Products, determinants and inverses of the N x N entry arrays behind the 2D and 3D
// transformation matrices.

#include <cmath>
#include <utility>

namespace platform::ge {

// Functions take this by reference, which keeps N in the type instead of letting the array decay
// to a pointer.
template <int N>
using Entries = double[N][N];

template <int N>
void SetIdentity(Entries<N>& m) {
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) m[r][c] = r == c ? 1.0 : 0.0;
}

template <int N>
void Multiply(const Entries<N>& a, const Entries<N>& b, Entries<N>& out) {
    // Writing straight to `out` would corrupt later sums when it is also `a` or `b`.
    double result[N][N];
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            double sum = 0.0;
            for (int k = 0; k < N; ++k) sum += a[r][k] * b[k][c];
            result[r][c] = sum;
        }
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) out[r][c] = result[r][c];
}

// Gaussian elimination with partial pivoting.
template <int N>
double Determinant(const Entries<N>& m) {
    double a[N][N];
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) a[r][c] = m[r][c];
    double det = 1.0;
    for (int col = 0; col < N; ++col) {
        // The largest remaining entry becomes the pivot, which keeps the factors below at most 1
        // in size and limits rounding error.
        int pivot = col;
        for (int r = col + 1; r < N; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // No usable pivot in the column means the matrix is singular.
        if (a[pivot][col] == 0.0) return 0.0;
        if (pivot != col) {
            for (int c = 0; c < N; ++c) std::swap(a[pivot][c], a[col][c]);
            // Each row exchange flips the sign: {{0, 1}, {1, 0}} needs one exchange and yields -1.
            det = -det;
        }
        // Subtracting a multiple of one row from another leaves the determinant unchanged, so it
        // is the signed product of the pivots.
        det *= a[col][col];
        for (int r = col + 1; r < N; ++r) {
            const double f = a[r][col] / a[col][col];
            for (int c = col; c < N; ++c) a[r][c] -= f * a[col][c];
        }
    }
    return det;
}

// Gauss-Jordan; false, and `out` untouched, when a pivot is not above `tolerance`.
template <int N>
bool Invert(const Entries<N>& m, Entries<N>& out, double tolerance) {
    double a[N][N];
    double inv[N][N];
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            a[r][c] = m[r][c];
            inv[r][c] = r == c ? 1.0 : 0.0;
        }
    for (int col = 0; col < N; ++col) {
        int pivot = col;
        for (int r = col + 1; r < N; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // The limit is absolute, not relative to the size of the entries, so a uniformly tiny
        // matrix can be rejected even if it is well conditioned.
        if (std::fabs(a[pivot][col]) <= tolerance) return false;
        for (int c = 0; c < N; ++c) {
            std::swap(a[pivot][c], a[col][c]);
            std::swap(inv[pivot][c], inv[col][c]);
        }
        // Saved first, because the loop turns a[col][col] into 1 partway through the row.
        const double p = a[col][col];
        for (int c = 0; c < N; ++c) {
            a[col][c] /= p;
            inv[col][c] /= p;
        }
        // Clears the column above and below the pivot, applying the same steps to `inv`. For {{1,
        // 5}, {0, 1}} the second column has f = 5 in row 0, so inv[0][1] becomes -5.
        for (int r = 0; r < N; ++r) {
            if (r == col) continue;
            // Copied for the same reason: the entry becomes 0 during the loop that still needs it.
            const double f = a[r][col];
            if (f == 0.0) continue;
            for (int c = 0; c < N; ++c) {
                a[r][c] -= f * a[col][c];
                inv[r][c] -= f * inv[col][c];
            }
        }
    }
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) out[r][c] = inv[r][c];
    return true;
}

template <int N>
void Transpose(Entries<N>& m) {
    for (int r = 0; r < N; ++r)
        for (int c = r + 1; c < N; ++c) std::swap(m[r][c], m[c][r]);
}

template <int N>
bool AllClose(const Entries<N>& a, const Entries<N>& b, double tolerance) {
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (std::fabs(a[r][c] - b[r][c]) > tolerance) return false;
    return true;
}

// Lengths and pairwise dot products of the columns of the linear part (the leading
// (N-1) x (N-1) block).
template <int N>
double ColumnDot(const Entries<N>& m, int i, int j) {
    double sum = 0.0;
    // Stops before the last row, which is not part of the linear block.
    for (int r = 0; r < N - 1; ++r) sum += m[r][i] * m[r][j];
    return sum;
}

template <int N>
bool ColumnsOrthogonal(const Entries<N>& m, double tolerance) {
    for (int i = 0; i < N - 1; ++i)
        for (int j = i + 1; j < N - 1; ++j) {
            const double li = std::sqrt(ColumnDot<N>(m, i, i));
            const double lj = std::sqrt(ColumnDot<N>(m, j, j));
            // A zero column has no direction, so it counts as not orthogonal; this also avoids
            // dividing by zero.
            if (li == 0.0 || lj == 0.0) return false;
            // Dividing by both lengths gives the cosine of the angle, making the test independent
            // of scale.
            if (std::fabs(ColumnDot<N>(m, i, j)) / (li * lj) > tolerance) return false;
        }
    return true;
}

template <int N>
bool ColumnsEqualLength(const Entries<N>& m, double tolerance) {
    const double first = std::sqrt(ColumnDot<N>(m, 0, 0));
    for (int i = 1; i < N - 1; ++i)
        if (std::fabs(std::sqrt(ColumnDot<N>(m, i, i)) - first) >
            tolerance * (first > 1.0 ? first : 1.0))
            return false;
    return true;
}

template <int N>
double LargestColumnLength(const Entries<N>& m) {
    // Stays 0 if every column is zero. Columns (3, 4) and (1, 0) give 5.
    double largest = 0.0;
    for (int i = 0; i < N - 1; ++i) {
        const double len = std::sqrt(ColumnDot<N>(m, i, i));
        if (len > largest) largest = len;
    }
    return largest;
}

}  // namespace platform::ge
