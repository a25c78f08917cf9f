#include "platform/db/dxf/imp/FlatSubclasses.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace platform::db {

namespace {

struct Subclass {
    const char* name;
    // The codes that stand in this subclass; none for the one that takes the rest.
    std::initializer_list<int> codes;
};

struct Layout {
    const wchar_t* kind;
    // The layout holds when the flags (group 70) masked are the value.
    int mask;
    int value;
    std::initializer_list<Subclass> subclasses;
};

const Layout kLayouts[] = {
    {L"SOLID", 0, 0, {{"AcDbTrace", {}}}},
    {L"TRACE", 0, 0, {{"AcDbTrace", {}}}},
    {L"SHAPE", 0, 0, {{"AcDbShape", {}}}},
    {L"POLYLINE", 64, 64, {{"AcDbPolyFaceMesh", {}}}},
    {L"POLYLINE", 16, 16, {{"AcDbPolygonMesh", {}}}},
    {L"VERTEX", 192, 192, {{"AcDbVertex", {}}, {"AcDbPolyFaceMeshVertex", {10, 70}}}},
    {L"VERTEX", 192, 128, {{"AcDbFaceRecord", {}}}},
    {L"VERTEX", 192, 64, {{"AcDbVertex", {}}, {"AcDbPolygonMeshVertex", {10, 70}}}},
};

// A point's code stands for its two other coordinates as well.
int AxisBase(int code) {
    if (code >= 20 && code <= 39 && code != 38 && code != 39) return code - (code >= 30 ? 20 : 10);
    if (code >= 220 && code <= 239) return code - (code >= 230 ? 20 : 10);
    return code;
}

int Flags(const DxfPairs& groups) {
    for (const DxfPair& pair : groups) {
        long long value = 0;
        if (pair.code == 70 && ParseInteger(pair.text, value)) return static_cast<int>(value);
    }
    return 0;
}

}  // namespace

void AddSubclassMarkers(const std::wstring& kind, DxfPairs& groups) {
    const int flags = Flags(groups);
    const auto layout = std::find_if(
        std::begin(kLayouts), std::end(kLayouts),
        [&](const Layout& l) { return kind == l.kind && (flags & l.mask) == l.value; });
    if (layout == std::end(kLayouts)) return;
    auto inSubclass = [&](const Subclass& subclass, const DxfPair& pair) {
        const int code = AxisBase(pair.code);
        if (subclass.codes.size() != 0)
            return std::find(subclass.codes.begin(), subclass.codes.end(), code) !=
                   subclass.codes.end();
        // The subclass that takes the rest takes what no other subclass names.
        return std::none_of(
            layout->subclasses.begin(), layout->subclasses.end(), [&](const Subclass& other) {
                return std::find(other.codes.begin(), other.codes.end(), code) != other.codes.end();
            });
    };
    DxfPairs marked;
    marked.reserve(groups.size() + layout->subclasses.size());
    for (const Subclass& subclass : layout->subclasses) {
        marked.push_back({100, subclass.name});
        for (const DxfPair& pair : groups)
            if (inSubclass(subclass, pair)) marked.push_back(pair);
    }
    groups = std::move(marked);
}

}  // namespace platform::db
