// Recalculating a project's main table, dimensions and building devices from the template's
// expressions.

#include <algorithm>

#include "bom/construction/Expression.h"
#include "warmline/trace-cuts/ProjectChanger.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

namespace {

// The values the template's expressions read, measured from the placed nets: all 0 without
// nets, whatever the support width.
TextMap SectionValues(const CTraceCutProject& project) {
    TraceCutWidths widths;
    const double total = project.MeasureWidths(widths);
    double height = 0.0;
    for (const TraceCutNetProp& net : project.GetNets()) height = std::max(height, net.GetHeight());
    // The values stand in the order of kSectionKeys, and the loop below takes its bound from the
    // keys, so a key added or moved there needs the same change here.
    const double values[] = {total,
                             height,
                             widths.before,
                             widths.from,
                             widths.width,
                             widths.leftExtent,
                             widths.rightExtent};
    TextMap section;
    // Kept as text because the expressions read text: a width of 1234.5 becomes 1234.50.
    for (size_t i = 0; i < std::size(kSectionKeys); ++i)
        section[kSectionKeys[i]] = Formatted(L"%.2f", values[i]);
    return section;
}

// The named values of the main table's fields; a later field of a name wins.
bool FieldValues(const CTraceCutProject& project, ParamMap& values) {
    const CTraceCutTable* table = project.GetMainTable();
    if (table == nullptr) return false;
    for (const CTraceCutTableField& field : table->fields) values[field.name] = field.value;
    return true;
}

// The expression is taken by value because ParseExpression replaces the text with its result, and
// the template's own text must stay.
double Evaluated(const ParamMap& values, CString expression) {
    ParseExpression(values, expression);
    return ReadReal(expression);
}

}  // namespace

// Run this before the dimensions and building devices are updated, as both read the fields it
// fills; the nets should already be arranged and sized, since their widths feed the table.
bool CProjectChanger::UpdateMainTable() {
    const CTraceCutTable* templateTable = m_template->GetMainTable();
    CTraceCutTable* projectTable = m_project->GetMainTable();
    if (templateTable == nullptr || projectTable == nullptr) return false;
    return EvaluateTable(*templateTable, *projectTable);
}

// The two tables must be separate objects, because the project's fields are cleared while the
// template's are still to be read.
bool CProjectChanger::EvaluateTable(const CTraceCutTable& templateTable,
                                    CTraceCutTable& projectTable) {
    // Replaces the project's variables and fields with the template's, so nothing from an earlier
    // evaluation carries over; a table that is not the main one needs no more than this copy.
    projectTable = templateTable;
    if (!templateTable.main) return true;
    projectTable.fields.clear();
    CString supportWidth = templateTable.GetFieldValue(kSupportWidthField);
    ParseExpression(projectTable.variables, supportWidth);
    // The support width is set before SectionValues measures the project. Its expression therefore
    // sees only the variables copied from the template, not the measured values or the fields. An
    // empty text leaves the project's width as it is.
    if (!supportWidth.IsEmpty()) m_project->SetSupportWidth(ReadReal(supportWidth));
    for (const auto& [key, value] : SectionValues(*m_project)) projectTable.variables[key] = value;
    // Order matters: each result becomes a variable for the fields after it. With pipesW at
    // 1000.00, a field that adds 200 to it comes to 1200, and a later field may use that under the
    // first one's name. A field whose expression fails is left out of the project table.
    for (const CTraceCutTableField& field : templateTable.fields) {
        CString value = field.value;
        if (!ParseExpression(projectTable.variables, value)) continue;
        if (IsNumberText(value)) value = ShortNumber(ReadReal(value));
        projectTable.variables[field.name] = value;
        // The last argument keeps the template's expression beside the result; the name comes from
        // the same table, so the lookup is used without a null check.
        projectTable.fields.emplace_back(field.name, value, field.readOnly,
                                         templateTable.FindField(field.name)->value);
    }
    // True as soon as one field came through, even if others were left out.
    return !templateTable.fields.empty() && !projectTable.fields.empty();
}

bool CProjectChanger::UpdateDimensions() {
    return EvaluateDimensions(m_template->dimensions, m_project->GetDimensions());
}

bool CProjectChanger::EvaluateDimensions(const std::vector<CTraceCutDimension>& templateDimensions,
                                         std::vector<CTraceCutDimension>& dimensions) const {
    // Old dimensions go first, so a failed evaluation leaves an empty list and not outdated ones.
    // A template without dimensions also gives false.
    dimensions.clear();
    for (const CTraceCutDimension& templateDimension : templateDimensions) {
        CTraceCutDimension dimension;
        if (EvaluateDimension(templateDimension, dimension)) dimensions.push_back(dimension);
    }
    return !dimensions.empty();
}

bool CProjectChanger::EvaluateDimension(const CTraceCutDimension& templateDimension,
                                        CTraceCutDimension& dimension) const {
    dimension.parameters.clear();
    dimension.type = templateDimension.type;
    // Only the main table's fields can be named here; a measured value such as pipesW is out of
    // reach unless a field carries it.
    ParamMap values;
    if (!FieldValues(*m_project, values)) return false;
    for (const auto& [key, expression] : templateDimension.parameters) {
        CString value = expression;
        // A parameter that cannot be evaluated is omitted, and the dimension is given up only when
        // none is left.
        if (ParseExpression(values, value)) dimension.parameters[key] = value;
    }
    return !dimension.parameters.empty();
}

bool CProjectChanger::UpdateBuildingDevices() {
    ParamMap values;
    if (!FieldValues(*m_project, values)) return false;
    for (TraceCutDevice& device : m_project->GetBuildingDevices()) {
        const CTraceCutTemplateDevice* slot =
            m_template->FindBuildingDevice(device.purpose, device.name);
        // A device the template has no slot for keeps its views and position.
        if (slot == nullptr) continue;
        device.view2d = slot->view2d;
        device.view3d = slot->view3d;
        device.x = Evaluated(values, slot->x);
        device.y = Evaluated(values, slot->y);
        device.z = Evaluated(values, slot->z);
    }
    return true;
}

}  // namespace wl
