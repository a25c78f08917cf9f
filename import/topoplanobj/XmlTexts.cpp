// The enabler's texts of metrics and semantics: attribute values escaped, reals with up to
// seventeen significant digits so that they read back unchanged.

#include <cstdio>

#include "import/topoplanobj/Metrics.h"
#include "import/topoplanobj/Semantics.h"

namespace {

CString Escaped(const CString& value) {
    CString text;
    for (int i = 0; i < value.GetLength(); ++i) {
        switch (const wchar_t c = value[i]) {
            case L'&':
                text += L"&amp;";
                break;
            case L'<':
                text += L"&lt;";
                break;
            case L'"':
                text += L"&quot;";
                break;
            default:
                text += c;
        }
    }
    return text;
}

CString Real(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return CString(buffer);
}

CString Point(const wchar_t* name, double x, double y, double z) {
    return CString(L"<") + name + L" x=\"" + Real(x) + L"\" y=\"" + Real(y) + L"\" z=\"" + Real(z) +
           L"\"/>";
}

CString Points(const topo::model::point2d_array& points) {
    CString text;
    for (const AcGePoint2d& point : points) text += Point(L"point", point.x, point.y, 0.0);
    return text;
}

CString Properties(const wchar_t* list, const topo::data::property_list& properties) {
    CString text = CString(L"<") + list + L">";
    for (const auto& [name, value] : properties)
        text += L"<attribute name=\"" + Escaped(name) + L"\" value=\"" + Escaped(value) + L"\"/>";
    return text + L"</" + list + L">";
}

}  // namespace

namespace topo::model {

void to_xml(CString& text, const point_metric* metric) {
    const AcGePoint3d& p = metric->position;
    text = L"<metric>" + Point(L"point", p.x, p.y, p.z) + L"</metric>";
}

void to_xml(CString& text, const vector_metric* metric) {
    const AcGePoint3d& p = metric->position;
    const AcGePoint3d& d = metric->direction;
    text = L"<metric><vector>" + Point(L"point", p.x, p.y, p.z) +
           Point(L"direction", d.x, d.y, d.z) + L"</vector></metric>";
}

void to_xml(CString& text, const polygon2d* metric) {
    text = L"<metric>";
    for (const point2d_array& contour : metric->contours)
        text += L"<contour>" + Points(contour) + L"</contour>";
    text += L"</metric>";
}

void to_xml(CString& text, const point2d_array* metric) {
    text = L"<metric>" + Points(*metric) + L"</metric>";
}

}  // namespace topo::model

namespace topo::data {

void to_xml(const semantic_data* semantics, CString& text) {
    text = L"<semantics code=\"" + Escaped(semantics->code) + L"\">" +
           Properties(L"main", semantics->main) + Properties(L"variable", semantics->variable) +
           L"</semantics>";
}

}  // namespace topo::data
