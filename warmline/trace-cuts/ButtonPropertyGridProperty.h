#pragma once
// A property grid row with small push buttons at its right end ("Указать", "Х"); a button
// calls a free function with the dialog that owns the grid. Disabled buttons are neither
// drawn nor clicked and leave no gap, though the row keeps room for them.

#include <algorithm>
#include <vector>

#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/controls/ToolBarButton.h"

namespace kest::controls {

template <class TOwner>
class CButtonPropertyGridProperty : public CMFCPropertyGridProperty {
public:
    using Callback = void (*)(TOwner* owner, const wchar_t* caption, int id,
                              CMFCPropertyGridProperty* row);

    struct PropertyButton {
        CMFCToolBarButton button;
        Callback callback = nullptr;
        // A negative width is a square as wide as the row is high, plus 3 pixels.
        int width = 0;
    };

    // A group row; its sub-rows hold the parameters.
    CButtonPropertyGridProperty(const CString& caption, TOwner* owner)
        : CMFCPropertyGridProperty(caption), m_owner(owner) {}
    CButtonPropertyGridProperty(const CString& name, const COleVariant& value, TOwner* owner,
                                LPCWSTR description = nullptr, DWORD_PTR data = 0,
                                LPCWSTR editMask = nullptr, LPCWSTR editTemplate = nullptr,
                                LPCWSTR validChars = nullptr)
        : CMFCPropertyGridProperty(name, value, description, data, editMask, editTemplate,
                                   validChars),
          m_owner(owner) {}

    // False, adding nothing, when the row has a button of that caption already.
    bool AddButton(int id, const CString& caption, int width, Callback callback) {
        if (std::any_of(m_buttons.begin(), m_buttons.end(), [&caption](const PropertyButton& b) {
                return b.button.m_strText == caption;
            }))
            return false;
        PropertyButton added;
        added.button.m_nID = static_cast<UINT>(id);
        added.button.m_strText = caption;
        added.button.m_strTextCustom = caption;
        added.button.m_bText = TRUE;
        added.button.EnableWindow(TRUE);
        added.callback = callback;
        added.width = width;
        m_buttons.push_back(added);
        return true;
    }

    std::vector<PropertyButton>& GetButtons() { return m_buttons; }
    TOwner* GetOwner() const { return m_owner; }

    // Recomputes the button area; the grid draws the buttons into it next, not the value.
    void OnDrawValue(CDC*, CRect) override { AdjustButtonRect(); }

    void OnDrawButton(CDC* dc, CRect) override {
        CMFCVisualManager* look = CMFCVisualManager::GetInstance();
        for (const auto& [pressable, span] : Spans()) {
            CMFCToolBarButton* button = &pressable->button;
            look->OnFillButtonInterior(dc, button, span, CMFCVisualManager::ButtonsIsHighlighted);
            button->OnDraw(dc, span, nullptr, TRUE, FALSE, FALSE, TRUE, TRUE);
            look->OnDrawButtonBorder(dc, button, span, CMFCVisualManager::ButtonsIsHighlighted);
        }
    }

    void OnClickButton(CPoint point) override {
        for (const auto& [pressed, span] : Spans())
            if (point.x >= span.left && point.x <= span.right) {
                if (pressed->callback != nullptr)
                    pressed->callback(m_owner, pressed->button.m_strText,
                                      static_cast<int>(pressed->button.m_nID), this);
                return;
            }
    }

    // Room for every button, enabled or not.
    void AdjustButtonRect() override {
        CMFCPropertyGridProperty::AdjustButtonRect();
        m_rectButton.left = m_rectButton.right;
        for (const PropertyButton& button : m_buttons) m_rectButton.left -= Width(button);
    }

    void AdjustInPlaceEditRect(CRect& edit, CRect& spin) override {
        CMFCPropertyGridProperty::AdjustInPlaceEditRect(edit, spin);
        edit.right = std::min(edit.right, m_rectButton.left);
    }
    BOOL HasButton() const override { return TRUE; }

private:
    struct Span {
        PropertyButton* button;
        CRect rect;
    };

    int Width(const PropertyButton& button) const {
        return button.width < 0 ? m_Rect.Height() + 3 : button.width;
    }

    // The enabled buttons from the right edge leftwards, in the order added.
    std::vector<Span> Spans() {
        std::vector<Span> spans;
        int right = m_rectButton.right;
        for (PropertyButton& button : m_buttons) {
            if (!button.button.IsEnabled()) continue;
            const int left = right - Width(button);
            spans.push_back({&button, CRect(left, m_rectButton.top, right, m_rectButton.bottom)});
            right = left;
        }
        return spans;
    }

    TOwner* m_owner;
    std::vector<PropertyButton> m_buttons;
};

}  // namespace kest::controls
