#pragma once
// A property grid in a modeless window, the interaction service emptied around each test,
// and the edits a user makes in it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "converters/startui/grid/LimitedWidthPropertyGrid.h"
#include "converters/startui/module/ModuleState.h"
#include "converters/startui/pane/PropertyPane.h"
#include "converters/startui/resource.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/windows/Input.h"
#include "platform/ui/windows/Keyboard.h"

namespace startuitest {

class GridHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        const start::CModuleStateScope resources;
        ASSERT_TRUE(m_host.Create(IDD_START_GROUNDS));
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host,
                                  IDC_PROPERTY_GRID));
    }
    void TearDown() override {
        m_grid.RemoveAll();
        m_grid.DestroyWindow();
        m_host.DestroyWindow();
        platform::ui::ClearMessageQueue();
        platform::Interaction::instance().Reset();
    }

    // The group "Свойства" of the object, filled by its kind's filler.
    std::unique_ptr<start::CBaseGridFiller> Show(int kind, start::CBaseData& object) {
        m_grid.RemoveAll();
        return m_pane.ShowObject(kind, &object);
    }
    CMFCPropertyGridProperty* Group() const { return m_grid.GetProperty(0); }
    // The row of that caption under `parent` (the group when none).
    CMFCPropertyGridProperty* Row(const std::wstring& caption,
                                  CMFCPropertyGridProperty* parent = nullptr) const {
        CMFCPropertyGridProperty* under = parent != nullptr ? parent : Group();
        for (int i = 0; i < under->GetSubItemsCount(); ++i)
            if (caption == under->GetSubItem(i)->GetName()) return under->GetSubItem(i);
        ADD_FAILURE() << "no row";
        return nullptr;
    }
    std::vector<std::wstring> Captions(CMFCPropertyGridProperty* parent = nullptr) const {
        CMFCPropertyGridProperty* under = parent != nullptr ? parent : Group();
        std::vector<std::wstring> captions;
        for (int i = 0; i < under->GetSubItemsCount(); ++i)
            captions.push_back(under->GetSubItem(i)->GetName());
        return captions;
    }
    // Types the text into the row's in-place edit and ends with Enter, as a user does.
    void TypeInto(CMFCPropertyGridProperty* row, const std::wstring& text) {
        ASSERT_TRUE(m_grid.EditItem(row));
        CWnd* edit = row->GetInPlaceWnd();
        ASSERT_NE(edit, nullptr);
        edit->SendMessage(EM_SETSEL, 0, -1);
        platform::ui::PressKey(VK_DELETE);
        platform::ui::TypeText(text);
        platform::ui::PressKey(VK_RETURN);
    }
    // Steps a list-only row through its options with double clicks, as a user does, up to
    // `text`, and ends with Enter.
    void PickOption(CMFCPropertyGridProperty* row, const std::wstring& text) {
        ASSERT_TRUE(m_grid.EditItem(row));
        CWnd* edit = row->GetInPlaceWnd();
        ASSERT_NE(edit, nullptr);
        CString shown;
        for (int i = 0; i <= row->GetOptionCount(); ++i) {
            edit->GetWindowText(shown);
            if (text == shown.GetString()) break;
            row->OnDblClk(CPoint());
        }
        ASSERT_EQ(text, shown.GetString());
        platform::ui::PressKey(VK_RETURN);
    }
    // The boxes shown, as caption, text and icon.
    std::vector<platform::ShownMessage> Boxes() const {
        return platform::Interaction::instance().ShownMessages();
    }

    CDialog m_host;
    start::LimitedWidthPropertyGrid m_grid;
    start::CPropertyPane m_pane{&m_grid};
};

}  // namespace startuitest
