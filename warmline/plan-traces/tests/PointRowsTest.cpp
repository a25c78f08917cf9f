// The navigator's rows of elevation marks and intersections, filled into a property grid and
// written out row by row against the golden table, one section a kind: captions, shown values
// (marks below -19999 as "не определено"), descriptions, and that no row is edited in place.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"
#include "warmline/plan-traces/tests/EditorRuns.h"
#include "warmline/plan-traces/tests/IntersectTesting.h"
#include "warmline/plan-traces/tests/MarkTesting.h"

namespace {

using marktest::Record;

// Walks a row and its sub-rows depth first, indenting two spaces a level. A top-level row is taken
// for a group and shows only its name and whether it is closed; deeper rows show value and
// description. The "editable" tail is written only for a row that allows editing, so one that
// starts to do so changes the text and fails the comparison.
void WriteRow(std::ostream& out, CMFCPropertyGridProperty& row, int depth) {
    out << std::string(2 * depth, ' ') << platform::WideToUtf8(row.GetName());
    if (depth == 0) {
        out << (row.IsExpanded() ? "" : " (closed)") << "\n";
    } else {
        out << " | " << platform::WideToUtf8(row.FormatProperty().GetString()) << " | "
            << platform::WideToUtf8(row.GetDescription())
            << (row.IsAllowEdit() ? " | editable" : "") << "\n";
    }
    // A row without sub-rows ends the recursion here.
    for (int i = 0; i < row.GetSubItemsCount(); ++i) WriteRow(out, *row.GetSubItem(i), depth + 1);
}

// The caption, then the grid's groups and rows.
std::string Rows(wl::ITreeFiller& tree, wl::IPropFiller& rows) {
    // The heading comes from the tree filler and the rest from the property filler, so one string
    // covers both views of the same object.
    std::ostringstream out;
    out << "[" << platform::WideToUtf8(tree.GetTypeName().GetString()) << "] "
        << platform::WideToUtf8(tree.GetItemName().GetString()) << "\n";
    // The grid is filled and read as a plain object; no window is created for it here.
    CMFCPropertyGridCtrl grid;
    rows.FillProperties(&grid);
    for (int i = 0; i < grid.GetPropertyCount(); ++i) WriteRow(out, *grid.GetProperty(i), 0);
    return out.str();
}

// The section of the golden table under "== name ==", up to the next one.
std::string Golden(const std::string& name) {
    // If the file cannot be opened, the loop below does not run and the section stays empty. The
    // comparison then fails, because Rows() writes at least a heading.
    std::ifstream file(std::filesystem::path(KEST_TEST_DATA) / "point_rows.golden");
    std::string section;
    bool inside = false;
    for (std::string line; std::getline(file, line);) {
        // A line starting with "== " closes the section being read and opens the next only if its
        // name is the one asked for. With "marks", the line "== marks ==" starts the copying and
        // the next such heading stops it; headings themselves are not copied.
        if (line.starts_with("== ")) {
            inside = line == "== " + name + " ==";
            continue;
        }
        // getline drops the line end, so it is put back to match the "\n" that WriteRow() ends its
        // lines with.
        if (inside) section += line + "\n";
    }
    return section;
}

// Marks of an open drawing, and the intersections whose ground comes from them.
class PointRows : public marktest::MarkDrawing {
protected:
    // The option reads intersectTemplate, so that member has to be declared, and thus initialised,
    // before the option.
    PointRows()
        : intersectTemplate(folder.Wide("Пересечение.dwg")),
          intersectTemplateOption(L"intersect-opt", L"IntersectonTemplatePath",
                                  CString(intersectTemplate.c_str())),
          intersectBlock(L"intersect-opt", L"IntersectonBlockName", CString(L"ВЛ_ПЕРЕСЕЧЕНИЕ")) {
        pointtest::WriteTemplate(intersectTemplate, {L"ВЛ_ПЕРЕСЕЧЕНИЕ"});
    }

    // Returns null when the collection refuses the record. Otherwise the new object is taken from
    // the back of the collection, which keeps ownership.
    wl::plan::CPlnIntersect* Intersect(const wl::IntersectInfo& info) {
        auto& intersects = draft->GetIntersectCollection();
        if (!intersects.CreateIntersect(info)) return nullptr;
        return intersects.GetObjects().back().get();
    }

    std::wstring intersectTemplate;
    wltest::ScopedOption<CString> intersectTemplateOption;
    wltest::ScopedOption<CString> intersectBlock;
    // The ground of the route is the marks'.
    wltest::ScopedOption<bool> marksGround{L"mark-opt", L"use-dynamic-DTM", false};
};

TEST_F(PointRows, MarksShowTypeGroupPlaceAndLevel) {
    std::string rows;
    // Both marks go into one string, in this order, because they share one golden section. The
    // second level, -0.001, is a negative value just below zero.
    for (const auto& [info, angle] :
         {std::pair{Record(3, 4, 12.345, L"Проект"), 0.5},
          std::pair{Record(5, 6, -0.001, L"Земля", dtm::CGroundMark::Natural), 0.0}}) {
        wl::plan::CMarkPoint* mark = Create(info, angle);
        ASSERT_NE(mark, nullptr);
        rows += Rows(*mark->GetTreeFiller(), *mark->GetPropFiller());
    }
    EXPECT_EQ(rows, Golden("marks"));
}

TEST_F(PointRows, IntersectionsShowTheirMarkAndDepthFromTheGroundOfTheirTrace) {
    // Both ends of the segment carry a mark of 100.0, so ground drawn between them is level and
    // the depths do not hang on where along it an intersection stands.
    editortest::AddSegment(*draft, 0, 0, 20, 0);
    ASSERT_NE(Create(Record(0, 0, 100.0, L"Проект")), nullptr);
    ASSERT_NE(Create(Record(20, 0, 100.0, L"Проект")), nullptr);
    ASSERT_NE(draft->GetTraceGraph(), nullptr);

    auto depth = [](const wchar_t* name, double x, double y, double caseDiameter) {
        wl::IntersectInfo info = intersecttest::Record(name, x, y, 0.25);
        info.SetDepthHeightMark(wl::ProfInfoType::kDepth);
        info.SetDiameterCase(caseDiameter);
        return info;
    };
    wl::IntersectInfo sea = intersecttest::Record(L"Отметка", 8, 0);
    sea.SetDepthHeightMark(wl::ProfInfoType::kSeaLevelMark);
    sea.SetDiameter(250.0);
    sea.SetProfileType(wl::ProfInfoType::kExistingSurface);
    std::string rows;
    // Three of the records lie on the segment, at x = 5, 6 and 8; the one at (5, 30) is 30 units
    // off it and covers an intersection with no trace beneath.
    for (const wl::IntersectInfo& info :
         {depth(L"Без футляра", 5, 0, 0.0), depth(L"В футляре", 6, 0, 400.0),
          depth(L"Вне трассы", 5, 30, 0.0), sea}) {
        wl::plan::CPlnIntersect* intersect = Intersect(info);
        ASSERT_NE(intersect, nullptr);
        rows += Rows(*intersect->GetTreeFiller(), *intersect->GetPropFiller());
    }
    EXPECT_EQ(rows, Golden("intersections"));
}

}  // namespace
