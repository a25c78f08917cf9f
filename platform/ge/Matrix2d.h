/*
 * Declares a plain value type whose members either change the matrix in place and return it, or
 * leave it alone and return a new one. The setTo functions replace the contents, and the static
 * functions of like meaning return the same result as a fresh matrix. Because points are column
 * vectors, the right-hand factor of a product acts first.
 */
#pragma once
// An affine transformation of the plane, as a 3 x 3 matrix that multiplies column vectors.

#include "platform/ge/Point2d.h"
#include "platform/ge/Tol.h"
#include "platform/ge/Vector2d.h"

class AcGeMatrix2d {
public:
    // Starts as the identity, so a default matrix can be used or multiplied at once.
    AcGeMatrix2d();

    static const AcGeMatrix2d kIdentity;

    AcGeMatrix2d& setToIdentity();
    AcGeMatrix2d& preMultBy(const AcGeMatrix2d& left);
    AcGeMatrix2d& postMultBy(const AcGeMatrix2d& right);
    AcGeMatrix2d& setToProduct(const AcGeMatrix2d& a, const AcGeMatrix2d& b);
    AcGeMatrix2d operator*(const AcGeMatrix2d& right) const;
    AcGeMatrix2d& operator*=(const AcGeMatrix2d& right);

    // A singular matrix is left as it was.
    AcGeMatrix2d& invert();
    // For a singular matrix this returns an unchanged copy, so test isSingular first where that
    // matters.
    AcGeMatrix2d inverse() const;
    bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
    double det() const;
    AcGeMatrix2d& transposeIt();
    AcGeMatrix2d transpose() const;
    bool isEqualTo(const AcGeMatrix2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    // Equality holds within the default tolerance and is therefore not transitive: a chain of
    // equal neighbours may have unequal ends.
    bool operator==(const AcGeMatrix2d& other) const { return isEqualTo(other); }
    bool operator!=(const AcGeMatrix2d& other) const { return !isEqualTo(other); }
    bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
    // The largest factor by which the matrix stretches a length.
    double scale() const;

    AcGeMatrix2d& setCoordSystem(const AcGePoint2d& origin, const AcGeVector2d& xAxis,
                                 const AcGeVector2d& yAxis);
    // Hands back the stored columns, so the axes carry any scaling and need not be unit vectors.
    void getCoordSystem(AcGePoint2d& origin, AcGeVector2d& xAxis, AcGeVector2d& yAxis) const;
    // Carries the first frame onto the second: fromOrigin lands on toOrigin, and each from axis on
    // its to axis.
    AcGeMatrix2d& setToAlignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromX,
                                     const AcGeVector2d& fromY, const AcGePoint2d& toOrigin,
                                     const AcGeVector2d& toX, const AcGeVector2d& toY);
    AcGeMatrix2d& setToTranslation(const AcGeVector2d& vector);
    AcGeMatrix2d& setTranslation(const AcGeVector2d& vector);
    AcGeVector2d translation() const;
    // The angle is in radians, and positive angles turn the x axis towards the y axis.
    AcGeMatrix2d& setToRotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
    AcGeMatrix2d& setToScaling(double factor, const AcGePoint2d& center = AcGePoint2d::kOrigin);
    // Reflection in the line through `point` along `direction`.
    AcGeMatrix2d& setToMirroring(const AcGePoint2d& point, const AcGeVector2d& direction);

    static AcGeMatrix2d translation(const AcGeVector2d& vector);
    static AcGeMatrix2d rotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
    static AcGeMatrix2d scaling(double factor, const AcGePoint2d& center = AcGePoint2d::kOrigin);
    static AcGeMatrix2d alignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromX,
                                      const AcGeVector2d& fromY, const AcGePoint2d& toOrigin,
                                      const AcGeVector2d& toX, const AcGeVector2d& toY);

    // Row and column must be 0 to 2; none of these accessors checks them.
    double operator()(unsigned int row, unsigned int column) const { return entry[row][column]; }
    double& operator()(unsigned int row, unsigned int column) { return entry[row][column]; }
    const double* operator[](unsigned int row) const { return entry[row]; }
    // Returns a row, so m[1][2] is the y translation; the pointer is valid as long as the matrix
    // lives.
    double* operator[](unsigned int row) { return entry[row]; }

    // Stored by rows: the upper left 2 x 2 block is the linear part, column 2 the translation, and
    // an affine matrix has the bottom row 0, 0, 1.
    double entry[3][3];
};
