/*
 * Finds a support's height by walking the rows of the catalogue's documents until one decides for
 * the mark. DecidingHeight judges a row, HeightColumnOfGost picks the column by the drawing, and
 * ReadHeightCell turns the cell into a number. An empty result means "go on to the next row",
 * while 0 is an answer that ends the search.
 */
#include "warmline/plan-nodes/fixedsupport/FixedSupportHeight.h"

#include "bom/catalogue/Catalogue.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "common/text/NumberText.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::plan {

namespace {

const wchar_t kGost[] = L"ГОСТ";
const wchar_t kMark[] = L"Марка";
const wchar_t kHeight[] = L"H, мм";

// Catalogue heights are millimetres; the option is kept in metres.
constexpr double kMillimetresPerMetre = 1000.0;

// The height a row of the mark gives; none when the row does not decide.
std::optional<double> DecidingHeight(const ParamMap& row, const CString& mark) {
    // The mark must match exactly, and a row without the drawing column is passed over.
    const auto name = row.find(kMark);
    if (name == row.end() || name->second != mark || row.count(kGost) == 0) return std::nullopt;
    // For the two known drawings a blank cell does not decide, so a later row of the same mark may
    // still give the height.
    if (const wchar_t* column = HeightColumnOfGost(row)) return ReadHeightCell(row, column);
    // For other drawings the row decides even when its height is blank: "250" gives 250, an empty
    // cell gives 0.
    return ReadHeightCell(row, kHeight).value_or(0.0);
}

}  // namespace

// Null covers both a row without a drawing and a drawing not listed here.
const wchar_t* HeightColumnOfGost(const ParamMap& row) {
    const auto gost = row.find(kGost);
    if (gost == row.end()) return nullptr;
    if (gost->second == L"ТС-671.00.00 СБ") return L"H1, мм";
    if (gost->second == L"ТС-670.00.00 СБ") return kHeight;
    return nullptr;
}

std::optional<double> ReadHeightCell(const ParamMap& row, const wchar_t* column) {
    const auto cell = row.find(column);
    if (cell == row.end()) return std::nullopt;
    // The text is corrected before the emptiness test, so a cell that the correction empties
    // counts as blank.
    const CString text = cmnCommonFuncs::CorrectDataStr(cell->second);
    if (text.IsEmpty()) return std::nullopt;
    return cmnCommonFuncs::string2double(text);
}

double GetFixedSupportHeight(const CString& mark) {
    const CCatalogue* catalogue = DeviceCatalogue();
    const spec::Docs* documents =
        catalogue != nullptr ? &catalogue->GetDocs(tracing::FixedSupportInfo::s_DevName) : nullptr;
    // The default applies only when there is nothing to search: an option of 0.5 gives 500. A mark
    // missing from existing documents ends in 0 instead.
    if (documents == nullptr || documents->empty())
        return OptionValue<double>(L"fixed-support-opt", L"def-fixed-height") *
               kMillimetresPerMetre;
    for (const auto& [path, document] : *documents) {
        for (const spec::StrTablePair& table : document.tables) {
            for (const spec::CatalogueRow& cells : table.rows) {
                ParamMap row;
                spec::ConvertVecToMap(cells, row);
                // The first deciding row wins, so the order of documents, tables and rows matters
                // when a mark repeats.
                if (const auto height = DecidingHeight(row, mark)) return *height;
            }
        }
    }
    return 0.0;
}

}  // namespace wl::plan
