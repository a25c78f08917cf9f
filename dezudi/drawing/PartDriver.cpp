/*
 * Takes a section or a union through loading, drawing and erasing by setting the action on its
 * cells and running a short-lived cell driver on them. The working cell's record holds the id of
 * the head, which fixes the order: drawing handles the head first so that its id is known, and
 * loading reads the working cell first to learn it.
 */
#include "dezudi/drawing/PartDriver.h"

#include "dezudi/drawing/CellKindDrivers.h"

namespace {

// Stands for "already drawn" throughout, so a head's id has to be cleared once its frame is
// erased.
bool HasFrame(const CCell& cell) {
    return !cell.GetObjectId().isNull() && cell.GetObjectId().isValid();
}

}  // namespace

CPartDriver::CPartDriver(const CString* contextName, CPart* part, CCellCandidates* candidates,
                         const AcGeVector2d* displacement)
    : m_contextName(contextName),
      m_part(part),
      m_candidates(candidates),
      m_displacement(displacement) {}

bool CPartDriver::Load(bool withObjects) {
    const AcGeVector2d none(0.0, 0.0);
    CWorkingCell& working = m_part->GetWorkingCellM();
    if (!CWorkingCellDriver(m_contextName, &working, m_candidates, &none).Load(withObjects))
        return false;
    m_part->SetDirection(working.GetDirection());
    CHeadCell& head = m_part->GetHeadCellM();
    // The head's driver has only this id to find the frame by, so it is set before the head is
    // loaded.
    head.SetObjectId(working.GetHeadId());
    if (HasFrame(head))
        CHeadCellDriver(m_contextName, &head, m_candidates, &none).Load(withObjects);
    m_part->SetShowHead(HasFrame(head));
    head.SetName(working.GetName());
    return true;
}

// For a hidden head that was drawn, Update gives Erase; for a shown head without a frame, Update
// gives Create.
dezudi::Action CPartDriver::GetHeadAction(const dezudi::Action& action) const {
    const bool drawn = HasFrame(m_part->GetHeadCell());
    if (m_part->GetStyle().IsHeadShow())
        return action == dezudi::Update && !drawn ? dezudi::Create : action;
    if (action == dezudi::Create || !drawn) return dezudi::None;
    return dezudi::Erase;
}

bool CPartDriver::ApplyAction(const dezudi::Action& action) {
    CHeadCell& head = m_part->GetHeadCellM();
    const dezudi::Action headAction = GetHeadAction(action);
    head.SetAction(headAction);
    if (!CHeadCellDriver(m_contextName, &head, m_candidates, m_displacement).ApplyAction())
        return false;
    // Without this the working cell would record the id of an erased frame, and the next update
    // would take the head for drawn.
    if (headAction == dezudi::Erase) head.SetObjectId(AcDbObjectId());
    CWorkingCell& working = m_part->GetWorkingCellM();
    working.SetAction(action);
    working.SetHeadId(head.GetObjectId());
    return CWorkingCellDriver(m_contextName, &working, m_candidates, m_displacement).ApplyAction();
}

bool CPartDriver::UpdateObjectsGrafix(bool store) {
    // Both results are taken before they are combined, so a failing head does not keep the working
    // cell from being updated.
    const bool head =
        CHeadCellDriver(m_contextName, &m_part->GetHeadCellM(), m_candidates, m_displacement)
            .UpdateObjectsGrafix(store);
    const bool working =
        CWorkingCellDriver(m_contextName, &m_part->GetWorkingCellM(), m_candidates, m_displacement)
            .UpdateObjectsGrafix(store);
    return head && working;
}

CUnionDriver::CUnionDriver(const CString* contextName, CUnion* unionOfParts,
                           CCellCandidates* candidates, const AcGeVector2d* displacement)
    : m_contextName(contextName),
      m_union(unionOfParts),
      m_candidates(candidates),
      m_displacement(displacement) {}

bool CUnionDriver::Load() {
    const AcGeVector2d none(0.0, 0.0);
    return CUnionCellDriver(m_contextName, m_union, m_candidates, &none).Load(true);
}

bool CUnionDriver::ApplyAction(const dezudi::Action& action) {
    // The union's driver is given no action of its own, so it is set on the cell beforehand.
    m_union->GetUnionCellM().SetAction(action);
    return CUnionCellDriver(m_contextName, m_union, m_candidates, m_displacement).ApplyAction();
}

bool CUnionDriver::UpdateObjectsGrafix(bool store) {
    return CUnionCellDriver(m_contextName, m_union, m_candidates, m_displacement)
        .UpdateObjectsGrafix(store);
}
