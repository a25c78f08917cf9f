/*
 * Makes a table of curves from markup, saves them in one drawing and compares what ezdxf reads
 * with the expected lines. The fixture's expectRead does the whole round: it creates the rows'
 * entities in model space, saves, runs the oracle and compares by position. Table order therefore
 * matters, and a row that makes no entity leaves the line count short.
 */
#include <gtest/gtest.h>

#include "bom/tests/construction/creators/SavedCreations.h"

namespace {

// The members are reached by these names from the templates of SavedCreations. Numbers in read are
// what the file holds, not what the markup says: a diameter of 8 is read as radius 4.0000, and
// [w]/2 with w = 40 as 20.0000. Arc angles are in degrees, while ellipse parameters are in
// radians, so an end-angle of 180 is read as 3.1416.
struct SavedCurve {
    const wchar_t* type;
    const wchar_t* children;
    // The oracle's line: type, layer and geometry, tab-separated.
    const char* read;
};

// Every row's entity goes to model space; ezdxf reads them back in the same order.
const SavedCurve kSavedCurves[] = {
    {L"line", L"<start x=\"[w]/2\" y=\"h\"/><end x=\"1\" z=\"2.5\"/><thickness t=\"3\"/>",
     "LINE\t0\t20.0000,7.5000,0.0000\t1.0000,0.0000,2.5000\t0.0000,0.0000,1.0000\t3.0000"},
    {L"arcSCA", L"<start x=\"10\"/><center/><angle a=\"90\"/>",
     "ARC\t0\t0.0000,0.0000,0.0000\t10.0000\t0.0000\t90.0000\t0.0000,0.0000,1.0000"},
    {L"arcSER", L"<start/><end x=\"10\"/><radius r=\"5\"/>",
     "ARC\t0\t5.0000,0.0000,0.0000\t5.0000\t180.0000\t0.0000\t0.0000,0.0000,1.0000"},
    {L"arcSEA", L"<start/><end x=\"10\"/><angle a=\"180\"/>",
     "ARC\t0\t5.0000,0.0000,0.0000\t5.0000\t180.0000\t0.0000\t0.0000,0.0000,1.0000"},
    {L"arc3p", L"<first-point x=\"10\"/><second-point y=\"-10\"/><third-point x=\"-10\"/>",
     "ARC\t0\t0.0000,0.0000,0.0000\t10.0000\t180.0000\t0.0000\t0.0000,0.0000,1.0000"},
    {L"circleCD", L"<center x=\"1\" y=\"2\" z=\"3\"/><diameter d=\"8\"/>",
     "CIRCLE\t0\t1.0000,2.0000,3.0000\t4.0000\t0.0000,0.0000,1.0000"},
    {L"circle2p", L"<first-point/><second-point x=\"6\" y=\"8\"/>",
     "CIRCLE\t0\t3.0000,4.0000,0.0000\t5.0000\t0.0000,0.0000,1.0000"},
    {L"circle3p", L"<first-point y=\"10\"/><second-point x=\"10\"/><third-point/>",
     "CIRCLE\t0\t5.0000,5.0000,0.0000\t7.0711\t0.0000,0.0000,-1.0000"},
    {L"ellipseC", L"<center/><end-axis x=\"10\"/><length l=\"5\"/>",
     "ELLIPSE\t0\t0.0000,0.0000,0.0000\t10.0000,0.0000,0.0000\t0.5000\t0.0000\t6.2832\t"
     "0.0000,0.0000,1.0000"},
    {L"ellipseAEArc",
     L"<first-point x=\"4\" y=\"4\"/><second-point x=\"-4\" y=\"4\"/><length l=\"2\"/>"
     L"<end-angle a=\"180\"/>",
     "ELLIPSE\t0\t0.0000,4.0000,0.0000\t4.0000,0.0000,0.0000\t0.5000\t0.0000\t3.1416\t"
     "0.0000,0.0000,1.0000"},
    {L"pline",
     L"<vertexes><point bulge=\"1\"/><point x=\"10\" swidth=\"0.5\" ewidth=\"1\"/></vertexes>"
     L"<is-closed/><level l=\"2\"/>",
     "LWPOLYLINE\t0\tclosed\t2.0000\t0.0000\t0.0000\t0.0000;0.0000;0.0000;0.0000;1.0000\t"
     "10.0000;0.0000;0.5000;1.0000;0.0000"},
    {L"circleCR", L"<center/><radius r=\"2\"/><opt><layer name=\"ОСИ\"/></opt>",
     "CIRCLE\tОСИ\t0.0000,0.0000,0.0000\t2.0000\t0.0000,0.0000,1.0000"},
};

class CurvesInDxf : public SavedCreations {};

TEST_F(CurvesInDxf, EzdxfReadsEveryCurveAsMade) { expectRead(kSavedCurves); }

}  // namespace
