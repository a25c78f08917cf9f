#pragma once
// A change of a cross-section project from its template, made on the stack around one call.
// It borrows the template and the project and owns nothing.

#include <vector>

#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

// The keys of the values measured from the placed nets, which the main table's expressions
// read.
inline constexpr const wchar_t* kSectionKeys[] = {L"pipesW",  L"pipesH", L"LeftW",  L"RightW",
                                                  L"pipesAW", L"LeftAW", L"RightAW"};
inline constexpr const wchar_t* kSupportWidthField = L"Ширина опоры";

class CProjectChanger {
public:
    CProjectChanger(const CTraceCutTemplate& cutTemplate, CTraceCutProject& project)
        : m_template(&cutTemplate), m_project(&project) {}
    virtual ~CProjectChanger() = default;

    // The devices in slot order: a device of the slot's purpose and name takes the slot's
    // views, a missing one is made from the slot; devices without a slot are dropped.
    void SyncNetDevices(std::vector<TraceCutDevice>& devices,
                        const std::vector<CTraceCutTemplateDevice>& slots) const;
    void SyncAllNetDevices();
    // Side by side across the section, leaving the support width free where the support
    // stands, or centred on x = 0 without a support.
    void ArrangeNets(CTraceCutProject& project) const;

    bool UpdateMainTable();
    // The project table becomes the template table; a main table's fields are evaluated in
    // order over the values measured from the nets and the fields before them.
    bool EvaluateTable(const CTraceCutTable& templateTable, CTraceCutTable& projectTable);
    bool UpdateDimensions();
    bool EvaluateDimensions(const std::vector<CTraceCutDimension>& templateDimensions,
                            std::vector<CTraceCutDimension>& dimensions) const;
    bool EvaluateDimension(const CTraceCutDimension& templateDimension,
                           CTraceCutDimension& dimension) const;
    // Places the building devices by the template's expressions over the main table.
    bool UpdateBuildingDevices();

protected:
    const CTraceCutTemplate* m_template;
    CTraceCutProject* m_project;
};

}  // namespace wl
