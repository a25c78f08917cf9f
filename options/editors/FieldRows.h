#pragma once
// The fields of an option record as typed rows of a property grid, in the record's order:
// texts, integers and reals as their own rows, flags as a choice of "Да" or "Нет", the layer
// offered from the configurations.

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
    template <class Row>
    Row* Add(Row* row);

    CMFCPropertyGridCtrl& m_grid;
    CMFCPropertyGridProperty* m_parent;
    const CLayerOptMap& m_layers;
    std::vector<CMFCPropertyGridProperty*> m_rows;
};

// Reads the rows a builder made back into the record's fields, in the same order; a field
// whose row is missing or of another kind keeps its value.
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
    template <class Row>
    const Row* Next();

    std::vector<CMFCPropertyGridProperty*> m_rows;
    std::size_t m_next = 0;
};

}  // namespace options
