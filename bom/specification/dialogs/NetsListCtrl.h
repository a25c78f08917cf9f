#pragma once
// The list of the specification dialogs: rows grouped by net, whose columns the user cannot
// make narrower than a minimum width.

#include "platform/ui/acad/AdUiListCtrl.h"

namespace spec {

class CNetsListCtrl : public CAdUiListCtrl {
public:
    void SetMinColumnWidth(int width) { m_minColumnWidth = width; }
    int GetMinColumnWidth() const { return m_minColumnWidth; }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    int m_minColumnWidth = 0;
};

}  // namespace spec
