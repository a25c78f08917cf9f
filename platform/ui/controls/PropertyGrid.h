#pragma once
// MFC's property grid: rows with a name, a variant value, a description, options, user
// data and sub-rows, edited in place by an edit window the row creates (control id 3);
// the row's update operation takes the edited text when editing ends. The grid lays the
// rows out one below the other (below the header, above the description area, when those
// are on; by name without groups in alphabetic mode), draws them into a device context in
// its colours and passes clicks and keys to the selected row.

#include <vector>

#include "platform/com/OleVariant.h"
#include "platform/ui/controls/Edit.h"

class CMFCPropertyGridCtrl;

// The id of every in-place edit window.
inline constexpr UINT AFX_PROPLIST_ID_INPLACE = 3;
// The grid's notice to its owner: wParam the grid's id, lParam the row.
inline constexpr UINT AFX_WM_PROPERTY_CHANGED = WM_USER + 0x3B0;

class CMFCPropertyGridProperty : public CObject {
    friend class CMFCPropertyGridCtrl;

public:
    CMFCPropertyGridProperty(const CString& name, const COleVariant& value,
                             LPCWSTR description = nullptr, DWORD_PTR data = 0,
                             LPCWSTR editMask = nullptr, LPCWSTR editTemplate = nullptr,
                             LPCWSTR validChars = nullptr);
    // A group row.
    explicit CMFCPropertyGridProperty(const CString& groupName, DWORD_PTR data = 0,
                                      BOOL isValueList = FALSE);
    ~CMFCPropertyGridProperty() override;
    CMFCPropertyGridProperty(const CMFCPropertyGridProperty&) = delete;
    CMFCPropertyGridProperty& operator=(const CMFCPropertyGridProperty&) = delete;

    LPCWSTR GetName() const { return m_strName; }
    void SetName(LPCWSTR name) { m_strName = name; }
    const COleVariant& GetValue() const { return m_varValue; }
    virtual void SetValue(const COleVariant& value);
    const COleVariant& GetOriginalValue() const { return m_varValueOrig; }
    void SetOriginalValue(const COleVariant& value) { m_varValueOrig = value; }
    BOOL IsModified() const { return !(m_varValue == m_varValueOrig); }
    LPCWSTR GetDescription() const { return m_strDescr; }
    void SetDescription(const CString& description) { m_strDescr = description; }
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR data) { m_dwData = data; }

    // With `unique`, a text already in the list is not added again.
    BOOL AddOption(LPCWSTR option, BOOL unique = TRUE);
    int GetOptionCount() const { return static_cast<int>(m_lstOptions.size()); }
    LPCWSTR GetOption(int index) const;
    void RemoveAllOptions() { m_lstOptions.clear(); }

    // The row takes ownership of the sub-row.
    BOOL AddSubItem(CMFCPropertyGridProperty* row);
    int GetSubItemsCount() const { return static_cast<int>(m_lstSubItems.size()); }
    CMFCPropertyGridProperty* GetSubItem(int index) const;
    CMFCPropertyGridProperty* GetParent() const { return m_pParent; }

    BOOL IsGroup() const { return m_bGroup; }
    // A collapsed row's sub-rows are not shown; rows start expanded.
    BOOL IsExpanded() const { return m_bExpanded; }
    void Expand(BOOL expand = TRUE) { m_bExpanded = expand; }
    BOOL IsValueList() const { return m_bIsValueList; }
    BOOL IsEnabled() const { return m_bEnabled; }
    void Enable(BOOL enable = TRUE) { m_bEnabled = enable; }
    BOOL IsAllowEdit() const { return m_bAllowEdit; }
    void AllowEdit(BOOL allow = TRUE) { m_bAllowEdit = allow; }
    BOOL IsInPlaceEditing() const { return m_bInPlaceEdit; }
    CWnd* GetInPlaceWnd() const { return m_pWndInPlace; }
    CRect GetRect() const { return m_Rect; }
    // Where the value is drawn: right of the name column.
    CRect GetValueRect() const;
    void Redraw();

    virtual CString FormatProperty();
    virtual void OnDrawName(CDC* dc, CRect rect);
    // The box that opens and closes a row with sub-items: "-" while open, "+" while closed.
    virtual void OnDrawExpandBox(CDC* dc, CRect rect, BOOL opened);
    virtual void OnDrawValue(CDC* dc, CRect rect);
    virtual void OnDrawButton(CDC* dc, CRect rect);
    virtual BOOL OnUpdateValue();
    virtual BOOL OnEdit(LPPOINT click);
    virtual BOOL OnEndEdit();
    virtual CWnd* CreateInPlaceEdit(CRect rect, BOOL& defaultFormat);
    virtual BOOL OnClickValue(UINT message, CPoint point);
    virtual BOOL OnDblClk(CPoint point);
    virtual BOOL PushChar(UINT ch);
    virtual void AdjustInPlaceEditRect(CRect& edit, CRect& spin);
    virtual BOOL HasButton() const;
    // The user clicked the button at the right of the value (a row that HasButton).
    virtual void OnClickButton(CPoint point);
    // Where the button is drawn; empty for a row without one.
    CRect GetButtonRect() const { return m_rectButton; }
    // Lays the button out at the right of the value; the grid calls it on every layout.
    virtual void AdjustButtonRect();
    // The grid's selection moves onto the row from `old`, or off it onto `next`.
    virtual void OnSetSelection(CMFCPropertyGridProperty* old);
    virtual void OnKillSelection(CMFCPropertyGridProperty* next);
    // Takes the sub-row (at any depth) out, deleting it with `destroy`; false when it is none
    // of this row's. With `destroy` the pointer is cleared.
    BOOL RemoveSubItem(CMFCPropertyGridProperty*& row, BOOL destroy = TRUE);
    // A hidden row and its sub-rows take no place in the grid.
    void Show(BOOL show = TRUE, BOOL adjustLayout = TRUE);
    BOOL IsVisible() const { return m_bIsVisible; }
    // Reads the edited text as a value of the row's type and sets it.
    virtual BOOL TextToVar(const CString& text);

protected:
    CString m_strName;
    COleVariant m_varValue;
    COleVariant m_varValueOrig;
    CString m_strDescr;
    DWORD_PTR m_dwData = 0;
    std::vector<CString> m_lstOptions;
    std::vector<CMFCPropertyGridProperty*> m_lstSubItems;
    CMFCPropertyGridProperty* m_pParent = nullptr;
    CMFCPropertyGridCtrl* m_pWndList = nullptr;
    CWnd* m_pWndInPlace = nullptr;
    BOOL m_bGroup = FALSE;
    BOOL m_bExpanded = TRUE;
    BOOL m_bIsValueList = FALSE;
    BOOL m_bEnabled = TRUE;
    BOOL m_bAllowEdit = TRUE;
    BOOL m_bInPlaceEdit = FALSE;
    BOOL m_bValueIsTruncated = FALSE;
    BOOL m_bIsVisible = TRUE;
    CRect m_Rect;
    CRect m_rectButton;

private:
    void SetOwnerList(CMFCPropertyGridCtrl* grid);
};

class CMFCPropertyGridCtrl : public CWnd {
    friend class CMFCPropertyGridProperty;

public:
    CMFCPropertyGridCtrl();
    ~CMFCPropertyGridCtrl() override;

    // Creates the window and runs Init.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Sets the grid up once its window exists.
    virtual void Init();
    // The grid takes ownership of the row.
    int AddProperty(CMFCPropertyGridProperty* row, BOOL redraw = TRUE, BOOL adjustLayout = TRUE);
    int GetPropertyCount() const { return static_cast<int>(m_lstProps.size()); }
    CMFCPropertyGridProperty* GetProperty(int index) const;
    void RemoveAll();
    // Deletes a top-level row or a sub-row of one and clears the pointer; false when the
    // row is not the grid's.
    BOOL DeleteProperty(CMFCPropertyGridProperty*& row, BOOL redraw = TRUE,
                        BOOL adjustLayout = TRUE);

    // Tells the owner (else the parent) that a row changed.
    virtual void OnPropertyChanged(CMFCPropertyGridProperty* row) const;

    void MarkModifiedProperties(BOOL mark = TRUE) { m_bMarkModifiedProperties = mark; }
    BOOL IsMarkModifiedProperties() const { return m_bMarkModifiedProperties; }
    // A group's name across the whole row, else in the name column only.
    void SetGroupNameFullWidth(BOOL fullWidth = TRUE, BOOL redraw = TRUE);
    BOOL IsGroupNameFullWidth() const { return m_bGroupNameFullWidth; }
    // What a value-list row puts, with a blank, between its sub-rows' values.
    void SetListDelimiter(wchar_t delimiter) { m_cListDelimeter = delimiter; }
    CFont* GetBoldFont() { return &m_fontBold; }
    CFont* GetGridFont();

    void SetCurSel(CMFCPropertyGridProperty* row);
    CMFCPropertyGridProperty* GetCurSel() const { return m_pSel; }
    virtual BOOL EditItem(CMFCPropertyGridProperty* row, LPPOINT click = nullptr);
    // With `update`, the row takes the edited text first.
    virtual BOOL EndEditItem(BOOL update = TRUE);
    void AdjustLayout();
    int GetLeftColumnWidth() const { return m_nLeftColumnWidth; }
    int GetRowHeight() const { return m_nRowHeight; }
    // Draws the header, every row and the description area into the device context.
    virtual void OnDrawList(CDC* dc);
    void ExpandAll(BOOL expand = TRUE);
    // Draws one row with the context's text colour; the rows drawn (1).
    virtual int OnDrawProperty(CDC* dc, CMFCPropertyGridProperty* row) const;

    void EnableHeaderCtrl(BOOL enable = TRUE, LPCWSTR left = L"Property", LPCWSTR right = L"Value");
    BOOL IsHeaderCtrl() const { return m_bHeaderCtrl; }
    void EnableDescriptionArea(BOOL enable = TRUE);
    BOOL IsDescriptionArea() const { return m_bDescriptionArea; }
    int GetDescriptionHeight() const { return m_nDescrHeight; }
    // The lines of description the area holds below the row's name; a negative count is none.
    void SetDescriptionRows(int rows);
    int GetDescriptionRows() const { return m_nDescrRows; }
    void SetVSDotNetLook(BOOL set = TRUE) { m_bVSDotNetLook = set; }
    BOOL IsVSDotNetLook() const { return m_bVSDotNetLook; }
    void SetAlphabeticMode(BOOL set = TRUE);
    BOOL IsAlphabeticMode() const { return m_bAlphabeticMode; }
    // (COLORREF)-1 leaves a colour the system's.
    void SetCustomColors(COLORREF background, COLORREF text, COLORREF groupBackground,
                         COLORREF groupText, COLORREF descriptionBackground,
                         COLORREF descriptionText, COLORREF line);
    void GetCustomColors(COLORREF& background, COLORREF& text, COLORREF& groupBackground,
                         COLORREF& groupText, COLORREF& descriptionBackground,
                         COLORREF& descriptionText, COLORREF& line) const;
    // The rows in the order they are shown, the sub-rows of collapsed rows left out.
    std::vector<CMFCPropertyGridProperty*> VisibleRows() const;
    // The vertical scroll bar the grid shows at its right while its rows overflow the area
    // between the header and the description; empty while they fit. The rows leave it free.
    CRect GetVertScrollRect() const { return m_rectVertScroll; }
    // The height of the area the rows are shown in, and of all the rows shown.
    int GetListAreaHeight() const { return m_nListAreaHeight; }
    int GetRowsHeight() const;

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnInPlaceKillFocus();
    afx_msg LRESULT OnEndEditLater(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    int m_nLeftColumnWidth = 100;
    COLORREF m_clrBackground = static_cast<COLORREF>(-1);
    COLORREF m_clrText = static_cast<COLORREF>(-1);
    COLORREF m_clrGroupBackground = static_cast<COLORREF>(-1);
    COLORREF m_clrGroupText = static_cast<COLORREF>(-1);
    COLORREF m_clrDescriptionBackground = static_cast<COLORREF>(-1);
    COLORREF m_clrDescriptionText = static_cast<COLORREF>(-1);
    COLORREF m_clrLine = static_cast<COLORREF>(-1);
    wchar_t m_cListDelimeter = L',';

private:
    // The seven custom colours in the order SetCustomColors takes them.
    template <class Grid>
    static auto CustomColorSlots(Grid& grid);
    CMFCPropertyGridProperty* RowAt(CPoint point) const;
    // The selection leaves the row or the row it stands in, ending its edit unsaved.
    void ForgetRow(const CMFCPropertyGridProperty* row);
    // A plain group shows only its button, if it has one.
    static void DrawValueAndButton(CDC* dc, CMFCPropertyGridProperty* row, bool buttonOnly);
    void OnDrawHeader(CDC* dc, const CRect& client) const;
    void OnDrawDescription(CDC* dc, const CRect& area) const;

    std::vector<CMFCPropertyGridProperty*> m_lstProps;
    CMFCPropertyGridProperty* m_pSel = nullptr;
    BOOL m_bMarkModifiedProperties = FALSE;
    BOOL m_bGroupNameFullWidth = TRUE;
    CFont m_fontBold;
    int m_nRowHeight = 20;
    BOOL m_bHeaderCtrl = FALSE;
    CString m_headerLeft;
    CString m_headerRight;
    BOOL m_bDescriptionArea = FALSE;
    int m_nDescrHeight = 0;
    int m_nDescrRows = 3;
    CRect m_rectVertScroll;
    int m_nListAreaHeight = 0;
    BOOL m_bVSDotNetLook = FALSE;
    BOOL m_bAlphabeticMode = FALSE;
};

class CMFCToolBarButton;

class CMFCVisualManager {
public:
    enum AFX_BUTTON_STATE { ButtonsIsRegular, ButtonsIsPressed, ButtonsIsHighlighted };

    static CMFCVisualManager* GetInstance();
    virtual ~CMFCVisualManager() = default;
    virtual void OnDrawCheckBox(CDC* dc, CRect rect, BOOL highlighted, int state, BOOL enabled);
    // A toolbar button's background and frame in the state it is drawn in.
    virtual void OnFillButtonInterior(CDC* dc, CMFCToolBarButton* button, CRect rect,
                                      AFX_BUTTON_STATE state);
    virtual void OnDrawButtonBorder(CDC* dc, CMFCToolBarButton* button, CRect rect,
                                    AFX_BUTTON_STATE state);
};

// MFC's resource text `id` with "%1" and "%2" replaced.
void AfxFormatString2(CString& out, UINT id, LPCWSTR first, LPCWSTR second);
