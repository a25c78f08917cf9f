// The enabler's metric and semantics texts read into a record's fields, and every refusal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/support/testing/ParserSession.h"
#include "import/topoplan/ObjectTexts.h"

namespace {

using topotest::ParserSession;
using topotest::Raised;

class ObjectTextsTest : public ParserSession {};

// The points are compared only for a text that reads; a failing case leaves them empty.
struct MetricCase {
    const wchar_t* text;
    std::vector<AcGePoint3d> points;
    const wchar_t* error;  // null when the text reads
};

// An area gives its first contour only, and a vector gives its start and its direction as two
// points. An empty z reads as 0. Three attributes with other names pass as (0, 0, 0), while a
// point with just x and y is refused.
TEST_F(ObjectTextsTest, MetricTextsGiveOneContoursPoints) {
    const MetricCase cases[] = {
        {L"<metric><point x=\"1.5\" y=\"2\" z=\"\"/></metric>", {{1.5, 2, 0}}, nullptr},
        {L"<line><point x=\"0\" y=\"0\" z=\"0\"/><point x=\" -1e3\" y=\"2\" z=\"3\"/></line>",
         {{0, 0, 0}, {-1000, 2, 3}},
         nullptr},
        {L"<area><contour><point x=\"1\" y=\"1\" z=\"0\"/><point x=\"2\" y=\"1\" z=\"0\"/>"
         L"</contour><contour><point x=\"9\" y=\"9\" z=\"9\"/></contour></area>",
         {{1, 1, 0}, {2, 1, 0}},
         nullptr},
        {L"<vector><point x=\"1\" y=\"1\" z=\"0\"/><direction x=\"2\" y=\"3\" z=\"0\"/></vector>",
         {{1, 1, 0}, {2, 3, 0}},
         nullptr},
        {L"<metric><point a=\"1\" b=\"2\" c=\"3\"/></metric>", {{0, 0, 0}}, nullptr},
        {L"<metric><point x=\"1\" y=\"2\"/></metric>",
         {},
         L"Элемент XML \"<point x=\"1\" y=\"2\"/>\" не содержит описание всех координат точки."},
        {L"<metric><point x=\"1,5\" y=\"2\" z=\"0\"/></metric>",
         {},
         L"Строка \"1,5\" не может быть преобразована в число."},
        {L"<metric/>", {}, L"Элемент XML \"<metric/>\" не содержит описание метрики."},
        {L"<metric>", {}, L"Ошибка загрузки метрики из XML элемента \"<metric>\"."},
        {L"<m><point x=\"1\" y=\"1\" z=\"1\"/><!--c--></m>",
         {},
         L"Тип элемента XML не поддерживает определение атрибутов. Описание элемента: "
         L"\"<!--c-->\"."},
    };
    for (const MetricCase& c : cases) {
        // The list starts with a stale point, so a case passes only if reading replaces the
        // content and does not append to it.
        TopoPoints points{{7, 7, 7}};
        const std::wstring raised = Raised([&] { topoplan::ReadMetricPoints(c.text, points); });
        if (c.error != nullptr) {
            EXPECT_EQ(raised, c.error) << c.text;
            continue;
        }
        // Raised returns this text itself when the work throws no importer error.
        EXPECT_EQ(raised, L"(nothing raised)") << c.text;
        // Stops the test on a different count, as the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(points.size(), c.points.size()) << c.text;
        for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i], c.points[i]) << c.text;
    }
}

// Points go into the caller's list as they are read, so (1, 2, 3) remains when the second point
// fails on its x. The export relies on the same order to keep the points of an object that fails
// later.
TEST_F(ObjectTextsTest, PointsReadBeforeAFailingOneStay) {
    TopoPoints points;
    // The error text is ignored here; only what is left in the list matters.
    Raised([&] {
        topoplan::ReadMetricPoints(
            L"<l><point x=\"1\" y=\"2\" z=\"3\"/><point x=\"bad\" y=\"0\" z=\"0\"/></l>", points);
    });
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], AcGePoint3d(1, 2, 3));
}

// Leading blanks are accepted, but anything left after the number is refused, a decimal comma
// included. An empty text fails here, though an empty coordinate in a metric text reads as 0.
TEST_F(ObjectTextsTest, NumbersMustBeWholeTexts) {
    EXPECT_EQ(topoplan::ParseDouble(L"  2.25"), 2.25);
    for (const wchar_t* text : {L"", L"1.5x", L"1,5", L"x"})
        EXPECT_NE(Raised([&] { topoplan::ParseDouble(text); }), L"(nothing raised)") << text;
}

// The code is null in the failing cases, where neither it nor the attributes are compared.
struct SemanticsCase {
    const wchar_t* text;
    const wchar_t* code;
    TopoAttributes attributes;
    const wchar_t* error;
};

const wchar_t kHeatPipe[] = L"Теплопровод подземный";

// Properties of main and variable go into one set, so a name used in both is an error. The
// classifier's description is added only for a known code, and one given by the object itself
// wins, as the third case shows. A text without a code reads as empty, without an error.
TEST_F(ObjectTextsTest, SemanticsTextsGiveCodeAndProperties) {
    const SemanticsCase cases[] = {
        {L"<object code=\"5020100002\"><main><attribute name=\"Диаметр\" value=\"100\"/></main>"
         L"<variable><attribute name=\"Глубина\" value=\"1.5\"/></variable></object>",
         L"5020100002",
         {{L"Диаметр", L"100"}, {L"Глубина", L"1.5"}, {kDescriptionAttribute, kHeatPipe}},
         nullptr},
        {L"<object code=\"7777777777\"><main><attribute value=\"x\" other=\"y\"/>"
         L"<attribute name=\"А\" value=\"1\"/></main></object>",
         L"7777777777",
         {{L"А", L"1"}},
         nullptr},
        {L"<object code=\"5020100002\"><main><attribute name=\"Описание объекта\" "
         L"value=\"Своё\"/></main></object>",
         L"5020100002",
         {{kDescriptionAttribute, L"Своё"}},
         nullptr},
        {L"<object name=\"no code\"/>", L"", {}, nullptr},
        {L"<object code=\"1\"><main><attribute name=\"А\" value=\"1\"/></main><variable>"
         L"<attribute name=\"А\" value=\"2\"/></variable></object>",
         nullptr,
         {},
         L"Элемент XML \"<attribute name=\"А\" value=\"2\"/>\" содержит повторное описание "
         L"свойства семантики."},
        {L"<object code=\"1\"><main><attribute name=\"А\" value=\"\"/></main></object>",
         nullptr,
         {},
         L"XML элемент не содержит текстового значения. Описание элемента: \"value=\"\"\"."},
        {L"<object code=\"1\"><main><attribute name=\"А\"/></main></object>",
         nullptr,
         {},
         L"Элемент XML \"<attribute name=\"А\"/>\" имеет не поддерживаемый формат свойств "
         L"семантики."},
        {L"<object", nullptr, {}, L"Ошибка загрузки семантики из XML элемента \"<object\"."},
    };
    for (const SemanticsCase& c : cases) {
        CString code;
        // The old attribute must be gone after a successful read, so the set has to be cleared and
        // not only added to.
        TopoAttributes attributes{{L"старое", L"значение"}};
        const std::wstring raised =
            Raised([&] { topoplan::ReadSemantics(c.text, code, attributes); });
        if (c.error != nullptr) {
            EXPECT_EQ(raised, c.error) << c.text;
            continue;
        }
        EXPECT_EQ(raised, L"(nothing raised)") << c.text;
        EXPECT_EQ(std::wstring(code), c.code) << c.text;
        EXPECT_EQ(attributes, c.attributes) << c.text;
    }
}

}  // namespace
