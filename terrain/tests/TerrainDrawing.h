#pragma once
// Drawings of 3D faces for the terrain tests: the working database with faces on named
// layers, and planes whose heights the tests know.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Face.h"
#include "platform/db/testing/DbTestSupport.h"
#include "plinth/database/Layers.h"
#include "terrain/surface/Surface.h"

namespace dtmtest {

// z = a + b x + c y.
struct Plane {
    double a, b, c;
    double At(double x, double y) const { return a + b * x + c * y; }
    AcGePoint3d Point(double x, double y) const { return AcGePoint3d(x, y, At(x, y)); }
};

// Has faces_oracle.py write its TIN drawing and reads it into `database`, which becomes the
// working drawing; the caller sets the working drawing back.
inline void OpenIndependentTin(const std::string& drawing, AcDbDatabase& database) {
    const std::string script =
        (std::filesystem::path(KEST_TEST_DATA).parent_path() / "faces_oracle.py").string();
    const auto made = kest::testing::RunProgram({"/usr/bin/python3", script, "make", drawing},
                                                std::chrono::seconds(120));
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    ASSERT_EQ(database.readDwgFile(platform::Utf8ToWide(drawing).c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(&database);
}

class TerrainDrawing : public dbtest::DrawingTest {
protected:
    AcDbObjectId AddFace(const wchar_t* layer, const AcGePoint3d& a, const AcGePoint3d& b,
                         const AcGePoint3d& c, const AcGePoint3d& d) {
        auto* face = new AcDbFace(a, b, c, d);
        cmnAcadDB::setEntityLayer(face, layer);
        return add(face);
    }
    AcDbObjectId AddTriangle(const wchar_t* layer, const AcGePoint3d& a, const AcGePoint3d& b,
                             const AcGePoint3d& c) {
        return AddFace(layer, a, b, c, c);
    }
    // Squares of the given side from (x0, y0), each cut into two triangles, on the plane.
    void AddGrid(const wchar_t* layer, const Plane& plane, double x0, double y0, int columns,
                 int rows, double side) {
        for (int i = 0; i < columns; ++i)
            for (int j = 0; j < rows; ++j) {
                const double x = x0 + i * side, y = y0 + j * side;
                AddTriangle(layer, plane.Point(x, y), plane.Point(x + side, y),
                            plane.Point(x + side, y + side));
                AddTriangle(layer, plane.Point(x, y), plane.Point(x + side, y + side),
                            plane.Point(x, y + side));
            }
    }
};

}  // namespace dtmtest
