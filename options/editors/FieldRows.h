#pragma once
// The fields of an option record as rows of a property grid: one text row per field, in
// the record's order, flags as "Да" or "Нет", the layer offered from the configurations.

#include <vector>

#include "options/layers/LayerOptConfig.h"
#include "options/text/FieldText.h"
#include "platform/ui/controls/PropertyGrid.h"

namespace options {

// Adds the rows under the parent group, or at the grid's top level without one.
class FieldRowsBuilder : public FieldVisitor {
public:
    FieldRowsBuilder(CMFCPropertyGridCtrl& grid, CMFCPropertyGridProperty* parent,
                     const CLayerOptMap& layers);

    // The rows in the order they were added.
    const std::vector<CMFCPropertyGridProperty*>& Rows() const { return m_rows; }

protected:
    void Text(const wchar_t* name, CString& value) override;
    void Flag(const wchar_t* name, bool& value) override;
    void Integer(const wchar_t* name, int& value) override;
    void Color(const wchar_t* name, Adesk::UInt16& value) override;
    void Real(const wchar_t* name, double& value, RealForm form) override;

private:
    CMFCPropertyGridProperty* Add(const wchar_t* name, const CString& value);

    CMFCPropertyGridCtrl& m_grid;
    CMFCPropertyGridProperty* m_parent;
    const CLayerOptMap& m_layers;
    std::vector<CMFCPropertyGridProperty*> m_rows;
};

// Reads the rows a builder made back into the record's fields, in the same order.
class FieldRowsReader : public FieldVisitor {
public:
    explicit FieldRowsReader(std::vector<CMFCPropertyGridProperty*> rows)
        : m_rows(std::move(rows)) {}

protected:
    void Text(const wchar_t* name, CString& value) override;
    void Flag(const wchar_t* name, bool& value) override;
    void Integer(const wchar_t* name, int& value) override;
    void Color(const wchar_t* name, Adesk::UInt16& value) override;
    void Real(const wchar_t* name, double& value, RealForm form) override;

private:
    // The next row's text, or none when the rows ran out.
    bool Next(CString& text);

    std::vector<CMFCPropertyGridProperty*> m_rows;
    std::size_t m_next = 0;
};

// The text a row shows.
CString RowText(const CMFCPropertyGridProperty& row);

}  // namespace options
