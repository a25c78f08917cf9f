// What the setters store and how each kind's edge cases come out in its file's text.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ScriptTestSupport.h"
#include "converters/scrivane/Containers.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"

namespace {

using namespace scrivanetest;
using namespace CPipe;
using kest::geometry::CPoint3d;

// List has to be named by the caller, as no argument reveals it; the record types are deduced. The
// records go straight into the list, in argument order, and not through CPipeModel, so a model's
// refusal to take a record plays no part in these texts.
template <class List, class... Records>
std::string ScriptOf(const Records&... records) {
    List list;
    (list.Add(*records.GetData()), ...);
    return Script(list);
}

// Takes the offsets in x, y, z order, while the script writes x, z, y: Vertex(name, 1, 2, 3)
// appears as "1m 3m 2m". The three different numbers in the tests make a swap visible.
CVertexData Vertex(const wchar_t* name, double dx, double dy, double dz) {
    CVertexData vertex;
    vertex.SetName(name);
    vertex.SetDX(Metres(dx));
    vertex.SetDY(Metres(dy));
    vertex.SetDZ(Metres(dz));
    return vertex;
}

// Fills a fresh record and hands it to the model.
template <class Record>
std::function<bool(CPipeModel&)> Adding(std::function<void(Record&)> fill,
                                        bool (CPipeModel::*add)(const Record&)) {
    // Captures by value because the returned function is kept in a table and runs after Adding has
    // returned; references to fill and add would dangle by then.
    return [=](CPipeModel& model) {
        Record record;
        fill(record);
        // The setters give no answer here, so the result of adding is the only sign that a value
        // was refused.
        return (model.*add)(record);
    };
}

// The text is a function and not a finished string, so that the record is built while its row's
// trace is active.
struct TextCase {
    const char* what;
    std::function<std::string()> text;
    std::string expected;
};

void ExpectTexts(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        // Names the row in any failure message, which would otherwise point at the same line for
        // every row.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text(), c.expected);
    }
}

TEST(ScrivaneRecords, StatementsOfRecordsLeftEmptyOrPartlySet) {
    // A record with nothing set still gives a statement, "newobj cap,;". An empty pipe or material
    // list gives an empty text, which fits pipe.txt and material.txt being written for an empty
    // model, while an empty elbow list gives "(nothing)".
    ExpectTexts({
        {"fresh cap", [] { return ScriptOf<CCapList>(CCapData()); }, "newobj cap,;\r\n\r\n"},
        {"name emptied again",
         [] {
             CPipeData pipe;
             // An empty name is accepted after a real one and removes the option, so the text is
             // the same as for a fresh record.
             pipe.SetName(L"T1");
             pipe.SetName(L"");
             return ScriptOf<CPipeList>(pipe);
         },
         "newobj pipe,;\r\n\r\n"},
        {"no pipes", [] { return Script(CPipeList()); }, ""},
        {"no materials", [] { return Script(CMaterialList()); }, ""},
        {"no elbows", [] { return Script(CElbowList()); }, "(nothing)"},
        {"pipe insulation thickness before density",
         [] {
             CPipeData pipe;
             // Density is set first, yet -it comes out before -id: the place of an option is fixed
             // by its kind and not by the order of the setter calls.
             pipe.SetInsulDens(KilogramsPerCubicMetre(150));
             pipe.SetInsulThick(Millimetres(40));
             return ScriptOf<CPipeList>(pipe);
         },
         "newobj pipe, -it 40mm -id 150;\r\n\r\n"},
        {"fresh soil and negative number",
         [] {
             // Soil spacing differs from the other kinds: a space follows the comma even with no
             // options, the first option comes after two, and no blank line separates the
             // statements. The negative number is written as given.
             CSoilData numbered;
             numbered.SetNubmber(-2);
             numbered.SetName(L"S 2");
             return ScriptOf<CSoilList>(CSoilData(), numbered);
         },
         "newobj SOIL, ;\r\nnewobj SOIL,  -name \"S 2\" -number -2;\r\n"},
        {"two casings, one comment",
         [] {
             // The comment line belongs to the list and comes once, while each record gets its own
             // insertcase, even when the same record is added twice.
             CCaseData casing;
             casing.SetName(L"F1");
             return ScriptOf<CCaseModel>(casing, casing);
         },
         "\r\n// \xD4\xF3\xF2\xEB\xFF\xF0\xFB\r\n\r\ninsertcase  -name F1;\r\n\r\ninsertcase  "
         "-name "
         "F1;\r\n"},
        {"reducer never told whether big, length from metres",
         [] {
             // A flag that was never set leaves -is_big out altogether; it is not written as
             // false. The length is converted for its label: 0.14 m becomes 140mm.
             CReducerData reducer;
             reducer.SetLength(Metres(0.14));
             return ScriptOf<CReducerList>(reducer);
         },
         "newobj reducer, -length 140mm;\r\n\r\n"},
        {"valve flag off again, zero mass, negative length",
         [] {
             // Switching the flag off again removes its option. Zero is a value and not an
             // absence, so -mass 0kg is written, and a negative length passes unchanged.
             CValveData valve;
             valve.SetFs(true);
             valve.SetFs(false);
             valve.SetWeight(Kilograms(0));
             valve.SetLength(Metres(-0.5));
             return ScriptOf<CValveList>(valve);
         },
         "newobj valve, -length -0.5m -mass 0kg;\r\n\r\n"},
        {"tee branches keep their own materials; weights without label",
         [] {
             // Only the branch materials are set, so -mag.mat and -elb.mat must appear without a
             // plain -mat. The weight has no unit label, and 0.05 m becomes 50mm.
             CTeeData tee;
             tee.SetMagMat(L"M");
             tee.SetElbMat(L"E");
             tee.SetWt(Kilograms(25));
             tee.SetId(KilogramsPerCubicMetre(150));
             tee.SetIt(Metres(0.05));
             return ScriptOf<CTeeList>(tee);
         },
         "newobj tee, -wt 25 -it 50mm -id 150kg/m3 -mag.mat M -elb.mat E;\r\n\r\n"},
    });
}

// Every setter of the kinds whose examples leave options out, each with its own number,
// so that an option name, unit label or place out of line shows.
TEST(ScrivaneRecords, EveryOptionOfAKindInItsPlace) {
    ExpectTexts({
        {"cap",
         [] {
             // In a cap, -wt, -is and -id carry no unit label, while -weight has kg. Pipes and
             // elbows label the first two with kgf/m, so these expectations cannot be copied from
             // one kind to another.
             CCapData cap;
             cap.SetName(L"C");
             cap.SetdE(Millimetres(1));
             cap.SetdY(Millimetres(2));
             cap.Setss(Millimetres(3));
             cap.SetPipeWeight(Kilograms(4));
             cap.SetInsulWeight(Kilograms(5));
             cap.SetInsulThick(Millimetres(6));
             cap.SetInsulDens(KilogramsPerCubicMetre(7));
             cap.SetMaterial(L"M");
             cap.SetHeight(Millimetres(8));
             cap.SetWeight(Kilograms(9));
             return ScriptOf<CCapList>(cap);
         },
         "newobj cap, -name C -de 1mm -dy 2mm -ss 3mm -wt 4 -is 5 -it 6mm -id 7 -mat M -height 8mm "
         "-weight 9kg;\r\n\r\n"},
        {"elbow",
         [] {
             // The elbow has its own order, with -it at the very end. No setter for -ebend is
             // called: SetEb_radius brings it along. The angle is converted to radians, so 180
             // degrees gives pi to twelve digits.
             CElbowData elbow;
             elbow.SetName(L"E");
             elbow.SetdE(Millimetres(1));
             elbow.SetdY(Millimetres(2));
             elbow.Setss(Millimetres(3));
             elbow.SetMaterial(L"M");
             elbow.SetPipeWeight(Kilograms(4));
             elbow.SetInsulWeight(Kilograms(5));
             elbow.SetInsulThick(Millimetres(6));
             elbow.SetInsulDens(KilogramsPerCubicMetre(7));
             elbow.SetRadius(Metres(8));
             elbow.SetAngle(Degrees(180));
             elbow.SetLenins(Metres(9));
             elbow.SetWeight(Kilograms(10));
             elbow.SetEb_radius(Metres(11));
             return ScriptOf<CElbowList>(elbow);
         },
         "newobj elbow, -name E -de 1mm -dy 2mm -ss 3mm -mat M -wt 4kgf/m -is 5kgf/m -id 7 -radius "
         "8m -angle 3.14159265359 -lenins 9m -weight 10 -ebend true -eb_radius 11m -it "
         "6mm;\r\n\r\n"},
        {"flange",
         [] {
             // SetWeight comes out as -mass in a flange, not as -weight as in a cap, and the
             // length is labelled in metres while the diameters are in millimetres.
             CFlangeData flange;
             flange.SetName(L"F");
             flange.SetDy(Millimetres(1));
             flange.SetDe(Millimetres(2));
             flange.SetDh(Millimetres(3));
             flange.SetB(Millimetres(4));
             flange.SetDm(Millimetres(5));
             flange.SetDn(Millimetres(6));
             flange.SetLength(Metres(7));
             flange.SetWeight(Kilograms(8));
             flange.SetWb(Kilograms(9));
             flange.SetMat(L"M");
             return ScriptOf<CFlangeList>(flange);
         },
         "newobj flange, -name F -dy 1mm -de 2mm -dh 3mm -b 4mm -dm 5mm -dn 6mm -length 7m -mass "
         "8kg -wb 9kg -mat M;\r\n\r\n"},
        {"pipe",
         [] {
             // The thickness is set before the density here too, but unlike in an elbow both stay
             // together at the end, and only the density has no label.
             CPipeData pipe;
             pipe.SetName(L"P");
             pipe.SetdE(Millimetres(1));
             pipe.SetdY(Millimetres(2));
             pipe.Setss(Millimetres(3));
             pipe.SetMaterial(L"M");
             pipe.SetPipeWeight(Kilograms(4));
             pipe.SetInsulWeight(Kilograms(5));
             pipe.SetInsulThick(Millimetres(6));
             pipe.SetInsulDens(KilogramsPerCubicMetre(7));
             return ScriptOf<CPipeList>(pipe);
         },
         "newobj pipe, -name P -de 1mm -dy 2mm -ss 3mm -mat M -wt 4kgf/m -is 5kgf/m -it 6mm -id "
         "7;\r\n\r\n"},
        {"reducer",
         [] {
             // The length is labelled in millimetres here, while flanges, valves and tees use
             // metres. The eccentricity goes under the option name -eccent.
             CReducerData reducer;
             reducer.SetName(L"R");
             reducer.SetBigDe(Millimetres(1));
             reducer.SetBigSs(Millimetres(2));
             reducer.SetSmDe(Millimetres(3));
             reducer.SetSmSs(Millimetres(4));
             reducer.SetMaterial(L"M");
             reducer.SetEcent(Millimetres(5));
             reducer.SetIsBig(true);
             reducer.SetLength(Millimetres(6));
             reducer.SetWeight(Kilograms(7));
             return ScriptOf<CReducerList>(reducer);
         },
         "newobj reducer, -name R -big.de 1mm -big.ss 2mm -sml.de 3mm -sml.ss 4mm -mat M -eccent "
         "5mm -is_big true -length 6mm -mass 7kg;\r\n\r\n"},
        {"support",
         [] {
             // The six switches all read true, so they can only be told apart by their names and
             // places. Stiffness is the reciprocal of the given compliance: 0.5 mm per kgf becomes
             // 2. The two spaces after -fixd come from the option's own trailing space.
             CSupportData support;
             support.SetName(L"S");
             support.SetType(CSupportData::Hanger);
             support.SetFricS(0.1);
             support.SetFricC(0.2);
             support.SetFricD(0.3);
             support.SetGap1(Millimetres(1));
             support.SetGap2(Millimetres(2));
             support.SetH1(Millimetres(3));
             support.SetH2(Millimetres(4));
             support.SetStiff(MillimetresPerKilogramForce(0.5));
             support.SetFixD(L"XY");
             support.SetDis1(true);
             support.SetDis2(true);
             support.SetDis3(true);
             support.SetRot1(true);
             support.SetRot2(true);
             support.SetRot3(true);
             support.SetAxis(CSupportData::User2);
             support.SetAxis1(L"A1");
             support.SetAxis2(L"A2");
             return ScriptOf<CSupportList>(support);
         },
         "newobj support, -name S -type hanger -fric_s 0.1 -fric_c 0.2 -fric_d 0.3 -gap1 1mm -gap2 "
         "2mm -h1 3mm -h2 4mm -stiff 2 -fixd  XY -dis1 true -dis2 true -dis3 true -rot1 true -rot2 "
         "true -rot3 true -axis user2 -axis1 A1 -axis2 A2;\r\n\r\n"},
        {"tee",
         [] {
             // The three groups of values use 1 to 7, 11 to 17 and 21 to 27, with their own
             // material names, so a value that lands in the wrong group shows by its tens digit
             // and one in the wrong option by its last digit.
             CTeeData tee;
             tee.SetName(L"T");
             tee.SetDe(Millimetres(1));
             tee.SetDy(Millimetres(2));
             tee.SetSs(Millimetres(3));
             tee.SetMat(L"M");
             tee.SetWt(Kilograms(4));
             tee.SetIs(Kilograms(5));
             tee.SetIt(Millimetres(6));
             tee.SetId(KilogramsPerCubicMetre(7));
             tee.SetMagDe(Millimetres(11));
             tee.SetMagDy(Millimetres(12));
             tee.SetMagSs(Millimetres(13));
             tee.SetMagMat(L"MM");
             tee.SetMagWt(Kilograms(14));
             tee.SetMagIs(Kilograms(15));
             tee.SetMagIt(Millimetres(16));
             tee.SetMagId(KilogramsPerCubicMetre(17));
             tee.SetElbDe(Millimetres(21));
             tee.SetElbDy(Millimetres(22));
             tee.SetElbSs(Millimetres(23));
             tee.SetElbMat(L"EM");
             tee.SetElbWt(Kilograms(24));
             tee.SetElbIs(Kilograms(25));
             tee.SetElbIt(Millimetres(26));
             tee.SetElbId(KilogramsPerCubicMetre(27));
             tee.SetLength(Metres(8));
             tee.SetHeight(Metres(9));
             tee.SetWeight(Kilograms(10));
             return ScriptOf<CTeeList>(tee);
         },
         "newobj tee, -name T -de 1mm -dy 2mm -ss 3mm -mat M -wt 4 -is 5 -it 6mm -id 7kg/m3 "
         "-mag.de "
         "11mm -mag.dy 12mm -mag.ss 13mm -mag.mat MM -mag.wt 14 -mag.is 15 -mag.it 16mm -mag.id "
         "17kg/m3 -elb.de 21mm -elb.dy 22mm -elb.ss 23mm -elb.mat EM -elb.wt 24 -elb.is 25 -elb.it "
         "26mm -elb.id 27kg/m3 -length 8m -height 9m -mass 10kg;\r\n\r\n"},
        {"vertex groups",
         [] {
             // The groups follow the name in the vertex's own part of the line command. The second
             // vertex has none, and its part must not inherit them from the first.
             CVertexData first = Vertex(L"V1", 1, 2, 3);
             first.SetGroup(L"G");
             first.SetPntGroup(L"PG");
             return ScriptOf<CGeomModel>(first, Vertex(L"V2", 4, 5, 6));
         },
         "\r\n// \xC3\xE5\xEE\xEC\xE5\xF2\xF0\xE8\xFF \xE1\xE0\xE7\xEE\xE2\xEE\xE9 "
         "\xEB\xE8\xED\xE8\xE8\r\n\r\nline 1m 3m 2m -name V1 -g G -pg PG,\r\n @ 4m 6m 5m -name "
         "V2;\r\n"},
    });
}

TEST(ScrivaneRecords, PairedAndChosenValues) {
    // These rows cover values that depend on each other or on an earlier call, where the last
    // accepted setter decides, and what each command looks like when its values are missing.
    ExpectTexts({
        {"eb_radius then radius",
         [] {
             // A radius set last means no -ebend, but the eb_radius given earlier is still
             // written. The next row swaps the two calls and gets -ebend true.
             CElbowData elbow;
             elbow.SetEb_radius(Metres(0.3));
             elbow.SetRadius(Metres(0.2));
             return ScriptOf<CElbowList>(elbow);
         },
         "newobj elbow, -radius 0.2m -eb_radius 0.3m;\r\n\r\n"},
        {"radius then eb_radius",
         [] {
             // With eb_radius set last the elbow gets -ebend true and keeps the plain radius. The
             // weight, set after both, still comes before them in the text, at its fixed place.
             CElbowData elbow;
             elbow.SetRadius(Metres(0.2));
             elbow.SetEb_radius(Metres(0.3));
             elbow.SetWeight(Kilograms(7));
             return ScriptOf<CElbowList>(elbow);
         },
         "newobj elbow, -radius 0.2m -weight 7 -ebend true -eb_radius 0.3m;\r\n\r\n"},
        {"ground force on then off, and never given",
         [] {
             // The ground force has three outcomes: switching it off writes -notforce, while a
             // link that was never told writes neither form and shrinks to "sset;".
             CSoilPipeData link;
             link.SetAddGroundForce(true);
             link.SetAddGroundForce(false);
             link.SetPipeGroup(L"G 1");
             return ScriptOf<CSoilPipeModel>(link, CSoilPipeData());
         },
         "\r\n// \xD2\xF0\xF3\xE1\xFB \xE2 \xE3\xF0\xF3\xED\xF2\xE5\r\n\r\nsset -notforce   -g \"G "
         "1\";"
         "\r\nsset;"},
        {"support type and axis outside their tables",
         [] {
             // The casts make enumerators that do not exist, one past the table and one before it.
             // Neither may be used as an index; both options are simply left out.
             CSupportData support;
             support.SetType(static_cast<CSupportData::Type>(7));
             support.SetAxis(static_cast<CSupportData::Axis>(-1));
             CSupportData clamp;
             clamp.SetType(CSupportData::Clamp);
             // An unknown type does not erase the valid one set before it, so the statement still
             // says clamp.
             clamp.SetType(static_cast<CSupportData::Type>(9));
             clamp.SetAxis(CSupportData::User3);
             clamp.SetDis2(true);
             // A switch turned off again disappears from the text, whereas the zero gap set next
             // is a real value and is written as 0mm.
             clamp.SetDis2(false);
             clamp.SetGap1(Millimetres(0));
             clamp.SetFixD(L"XY");
             return ScriptOf<CSupportList>(support, clamp);
         },
         "newobj support,;\r\n\r\nnewobj support, -type clamp -gap1 0mm -fixd  XY -axis "
         "user3;\r\n\r\n"},
        {"stiffness from compliance",
         [] {
             // The setter takes compliance and the script wants stiffness, so the reciprocal is
             // written: 4 gives 0.25 and 0.5 gives 2.
             CSupportData soft;
             soft.SetStiff(MillimetresPerKilogramForce(4));
             CSupportData stiff;
             stiff.SetStiff(MillimetresPerKilogramForce(0.5));
             return ScriptOf<CSupportList>(soft, stiff);
         },
         "newobj support, -stiff 0.25;\r\n\r\nnewobj support, -stiff 2;\r\n\r\n"},
        {"trench names: bare, with a space, none",
         [] {
             // A name with a space is quoted. Without a name the statement goes straight on to
             // \set, which is opened even when no property is set.
             CTrenchData spaced;
             spaced.SetName(L"T 1");
             spaced.SetW(Degrees(90));
             return ScriptOf<CTrenchList>(spaced, CTrenchData());
         },
         "dbobj TRENCH, \\name \"T 1\" \\set \"w=1.57079632679\";\r\n\r\n"
         "dbobj TRENCH, \\set \"\";\r\n\r\n"},
        {"linear weights without names, with a spaced name, without flag",
         [] {
             // A missing node name leaves empty braces, so both places of the branch stay in the
             // command, and a spaced name is quoted inside its braces. The flag switched off again
             // adds nothing.
             CLinearWeightData weight;
             weight.SetNodeToName(L"N 2");
             weight.SetWeight(KilogramsForce(3));
             weight.SetAdditionFlag(true);
             weight.SetAdditionFlag(false);
             return ScriptOf<CLinearWeightModel>(CLinearWeightData(), weight);
         },
         "\r\n// \xC4\xEE\xEF\xEE\xEB\xED\xE8\xF2\xE5\xEB\xFC\xED\xFB\xE9 \xEF\xEE\xE3\xEE\xED\xED"
         "\xFB\xE9 \xE2\xE5\xF1\r\n"
         "\r\nselect -branch {} {};\r\nsweight ;\r\n"
         "\r\nselect -branch {} {\"N 2\"};\r\nsweight  -w 3kgf/m;\r\n"},
        {"common loads with nothing set", [] { return Script(CCommonDataModel()); },
         "\r\n// \xCD\xE0\xE3\xF0\xF3\xE7\xEA\xE8\r\n\r\ntemper -pipealltype ;\r\npressure "
         "-pipealltype ;\r\nfiller -pipealltype ;"},
    });
}

TEST(ScrivaneRecords, GeometryAndSoilFaces) {
    // The heading is given in the bytes of the windows-1251 file text and ends where the first
    // vertex begins, so the expected row only adds the coordinates.
    const std::string geometryHead =
        "\r\n// \xC3\xE5\xEE\xEC\xE5\xF2\xF0\xE8\xFF \xE1\xE0\xE7\xEE\xE2\xEE\xE9 "
        "\xEB\xE8\xED\xE8\xE8\r\n\r\nline";
    // One vertex makes no line, so the list then reports "(nothing)". A face without corners still
    // keeps its separators, with an empty place for each corner and one more for the closing
    // point.
    ExpectTexts({
        {"one vertex", [] { return ScriptOf<CGeomModel>(Vertex(L"P1", 0, 0, 0)); }, "(nothing)"},
        {"two vertices, coordinates x z y, a spaced name",
         [] { return ScriptOf<CGeomModel>(Vertex(L"P 1", 1, 2, 3), Vertex(L"P2", 4, 5, 6)); },
         geometryHead + " 1m 3m 2m -name \"P 1\",\r\n @ 4m 6m 5m -name P2;\r\n"},
        {"face with no corner", [] { return ScriptOf<CSurfaceModel>(CSoilFaceData()); },
         "\r\n// \xCF\xEE\xE2\xE5\xF0\xF5\xED\xEE\xF1\xF2\xFC \xE3\xF0\xF3\xED\xF2\xE0\r\n\r\n"
         "\r\nsline , , , ;\r\nsface.auto;\r\n"},
        {"corner coordinates unscaled, two faces",
         [] {
             CSoilFaceData face;
             // Only the first corner is set, and it comes out twice because the outline is closed
             // by repeating it. The point (1.5, 2, 3) keeps its numbers, is labelled in metres and
             // is written x, z, y. With two faces, sface.auto still comes once, after both.
             face.SetPnt1(CPoint3d(1.5, 2, 3));
             return ScriptOf<CSurfaceModel>(face, face);
         },
         "\r\n// \xCF\xEE\xE2\xE5\xF0\xF5\xED\xEE\xF1\xF2\xFC \xE3\xF0\xF3\xED\xF2\xE0\r\n\r\n"
         "\r\nsline  1.5m 3m 2m, , ,  1.5m 3m 2m;\r\nsline  1.5m 3m 2m, , ,  1.5m 3m 2m;"
         "\r\nsface.auto;\r\n"},
    });
}

TEST(ScrivaneRecords, SpacedVertexNameIsQuotedWhereALineCommandStartsAtIt) {
    CGeomModel geometry;
    // A line command ends at the 32nd vertex, so 33 are the fewest that show a second one. Each
    // vertex is a temporary that is gone after its Add, so the list cannot rely on the record
    // living on.
    for (int k = 1; k <= 33; ++k)
        geometry.Add(*Vertex((L"P " + std::to_wstring(k)).c_str(), k, 0, 0).GetData());
    const std::string text = Script(geometry);
    // The second command starts from the last vertex of the first through -p, which keeps the line
    // connected. The name has to be quoted there just as after -name, or its space would split it.
    EXPECT_NE(
        text.find(" -name \"P 32\";\r\n\r\nline -p \"P 32\",\r\n @ 33m 0m 0m -name \"P 33\";"),
        std::string::npos)
        << text;
}

TEST(ScrivaneRecords, AssignedRecordKeepsItsOwnValues) {
    // Lives on the heap so that it can be destroyed before the target is used.
    auto source = std::make_unique<CCapData>();
    source->SetName(L"C1");
    CCapData target;
    target = *source;
    // Changing the source after the assignment must not reach the target, which would then read
    // C2.
    source->SetName(L"C2");
    EXPECT_EQ((*target.GetData())[CapKind::Name].Value(), "C1");
    // Self-assignment has to keep the values; the text at the end of the test would otherwise lose
    // its name.
    target = target;
    // With the source gone, the script below can only be right if the target owns its values.
    source.reset();
    EXPECT_EQ(ScriptOf<CCapList>(target), "newobj cap, -name C1;\r\n\r\n");
}

TEST(ScrivaneRecords, SetterConversions) {
    CCapData cap;
    // Setters convert to the unit the option is labelled with, and Value gives the number without
    // that label: 2500 g is stored as 2.5 and 0.159 m as 159. The angle is stored in radians, so
    // 90 degrees gives pi/2.
    cap.SetWeight(Grams(2500));
    cap.SetdE(Metres(0.159));
    CElbowData elbow;
    elbow.SetAngle(Degrees(90));
    EXPECT_EQ((*cap.GetData())[CapKind::Weight].Value(), "2.5");
    EXPECT_EQ((*cap.GetData())[CapKind::De].Value(), "159");
    EXPECT_EQ((*elbow.GetData())[ElbowKind::Angle].Value(), "1.57079632679");
}

// A value that could break out of its quoting, start a statement or not be written in the
// file's code page is refused: the old value stays and the model does not take the record.
TEST(ScrivaneRecords, RefusedValuesKeepTheRecordOutOfTheModel) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        // Gives the model's own answer, false when it did not take the record.
        std::function<bool(CPipeModel&)> add;
    };
    // Some rows fail by their characters, some by a number that is not finite. A compliance of
    // zero belongs to the latter, since its reciprocal is infinite. The last row sets nothing at
    // all: a vertex is refused for having no name.
    const std::vector<Case> cases{
        {"double quote",
         Adding<CPipeData>([](auto& r) { r.SetName(L"a\"b"); }, &CPipeModel::AddPipe)},
        {"carriage return",
         Adding<CPipeData>([](auto& r) { r.SetMaterial(L"a\rb"); }, &CPipeModel::AddPipe)},
        {"line feed",
         Adding<CCaseData>([](auto& r) { r.SetPipes(L"G1\nnew;"); }, &CPipeModel::AddCase)},
        {"character outside the code page",
         Adding<CSoilData>([](auto& r) { r.SetName(L"\u4E2D"); }, &CPipeModel::AddSoil)},
        {"quote in a trench name",
         Adding<CTrenchData>([](auto& r) { r.SetName(L"x\" \\set \"h=1"); },
                             &CPipeModel::AddTrench)},
        {"infinite stiffness",
         Adding<CSupportData>([](auto& r) { r.SetStiff(MillimetresPerKilogramForce(0)); },
                              &CPipeModel::AddSupport)},
        {"infinite temperature",
         Adding<CCommonData>([=](auto& r) { r.SetTemperature(infinity); }, &CPipeModel::SetCommon)},
        {"not a number", Adding<CMaterialData>([](auto& r) { r.SetPoisson(std::nan("")); },
                                               &CPipeModel::AddMaterial)},
        {"infinite corner",
         Adding<CSoilFaceData>([=](auto& r) { r.SetPnt2(CPoint3d(0, infinity, 0)); },
                               &CPipeModel::AddSoilSurface)},
        {"nameless vertex", Adding<CVertexData>([](auto&) {}, &CPipeModel::AddVertex)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPipeModel model;
        EXPECT_FALSE(c.add(model));
        // Saving must still succeed after a refusal, and the files must look as if the record had
        // never been offered.
        const SavedModel saved(model);
        ASSERT_TRUE(saved.Saved());
        // These two files are written even for an empty model, so the check is that they are
        // empty. The files in the next loop must not exist at all.
        for (const char* file : {"pipe.txt", "material.txt"}) EXPECT_EQ(saved.Bytes(file), "");
        for (const char* file : {"cases.txt", "soil.txt", "trench.txt", "support.txt",
                                 "soilsurface.txt", "geometry.txt"})
            EXPECT_FALSE(saved.Has(file)) << file;
        // loads.txt exists in any case, so a refused temperature is recognised by the missing -t
        // option and not by a missing file.
        EXPECT_EQ(saved.Bytes("loads.txt").find("-t "), std::string::npos);
    }
}

TEST(ScrivaneRecords, RefusedValueLeavesTheOldOneUntilAnAcceptedOne) {
    CPipeData pipe;
    pipe.SetName(L"P1");
    // The refused name does not replace P1, but the record remembers the refusal. AddPipe must
    // therefore return false, although the stored name is a valid one.
    pipe.SetName(L"P\"2");
    EXPECT_EQ((*pipe.GetData())[PipeKind::Name].Value(), "P1");
    CPipeModel model;
    EXPECT_FALSE(model.AddPipe(pipe));
    // A null name does not make up for the refusal: the pipe is still not taken.
    pipe.SetName(nullptr);
    EXPECT_FALSE(model.AddPipe(pipe));
    // An accepted value for the same option ends the refusal, and the same record can be added.
    pipe.SetName(L"P3");
    EXPECT_TRUE(model.AddPipe(pipe));
}

// Python's cp1251 codec reads the names back as they were given.
TEST(ScrivaneRecords, CyrillicTextsAreWindows1251) {
    CPipeModel model;
    CPipeData pipe;
    // One name has a space and one has none, so the quoted and the bare form are both checked with
    // letters outside ASCII.
    pipe.SetName(L"Труба №1");
    pipe.SetMaterial(L"Сталь20");
    model.AddPipe(pipe);
    const SavedModel saved(model);
    ASSERT_TRUE(saved.Saved());
    // An independent codec does the decoding, so a mistake in this project's own encoder cannot
    // cancel itself out. The script reads and writes raw bytes, which keeps the \r\n line ends and
    // makes the result independent of the console's encoding.
    const kest::testing::ProgramResult python = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys\nsys.stdout.buffer.write(open(sys.argv[1], 'rb').read().decode('cp1251')"
         ".encode('utf-8'))",
         (saved.Path() / "pipe.txt").string()});
    ASSERT_TRUE(python.ran && python.exitCode == 0) << python.errors;
    // Python's output is UTF-8 and is widened for the comparison with the wide literal.
    EXPECT_EQ(platform::Utf8ToWide(python.output),
              L"newobj pipe, -name \"Труба №1\" -mat Сталь20;\r\n\r\n");
}

}  // namespace
