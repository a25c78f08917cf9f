#pragma once
// An edit box with a browse button whose press is its owner's business: the button calls the
// owner's member, never the base control's own browsing.

#include "platform/ui/controls/EditBrowse.h"

namespace kest::controls {

template <class Owner>
class CKestBrowseEdit : public CMFCEditBrowseCtrl {
public:
    using Action = void (Owner::*)();

    CKestBrowseEdit(Owner& owner, Action action) : m_owner(owner), m_action(action) {}

    void OnBrowse() override { (m_owner.*m_action)(); }

private:
    Owner& m_owner;
    Action m_action;
};

}  // namespace kest::controls
