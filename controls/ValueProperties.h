#pragma once
// Property-grid rows for strings, integers, reals and Booleans. A row bound to a
// caller's variable writes every accepted edit into it and then tells the grid; without
// one the row keeps the value in storage of its own.

#include "controls/Varies.h"

namespace kest::controls {

class CStringProperty : public CVaries, public CMFCPropertyGridProperty {
public:
    CStringProperty(const CString& name, const CString& description, const CString& value,
                    CString* bound = nullptr);
    ~CStringProperty() override;

    const CString& GetString() const { return *m_pString; }
    void SetValue(const CString& value);
    void SetLimitText(int limit) { m_nLimitText = limit; }
    // Off, the row keeps its text and edits to itself and leaves the bound string alone, as
    // a row must whose string may go before the grid does; on again, it shows the bound one.
    void AllowAutoUpdateValue(bool allow);

    void OnDrawValue(CDC* dc, CRect rect) override;
    BOOL OnUpdateValue() override;
    CWnd* CreateInPlaceEdit(CRect rect, BOOL& defaultFormat) override;

protected:
    // The bound string while the row writes into it, else m_ownString.
    CString* m_pString;
    CString* m_pBound;
    CString m_ownString;
    int m_nLimitText = 255;
};

class CIntegerProperty : public CVaries, public CMFCPropertyGridProperty {
public:
    CIntegerProperty(const CString& name, const CString& description, int value,
                     int* bound = nullptr);
    ~CIntegerProperty() override;

    int GetInteger() const { return *m_pInt; }
    void SetValue(int value);
    // Appends the range prompt to the description.
    void SetMinMax(int min, int max);

    void OnDrawValue(CDC* dc, CRect rect) override;
    BOOL OnUpdateValue() override;
    CWnd* CreateInPlaceEdit(CRect rect, BOOL& defaultFormat) override;

protected:
    template <class Row>
    friend void DrawNumberRow(Row& row, CDC* dc, CRect rect);

    int* m_pInt;
    bool m_bBound;
    int m_nMin;
    int m_nMax;
};

class CDoubleProperty : public CVaries, public CMFCPropertyGridProperty {
public:
    CDoubleProperty(const CString& name, const CString& description, double value,
                    double* bound = nullptr);
    ~CDoubleProperty() override;

    double GetDouble() const { return *m_pDouble; }
    void SetValue(double value);
    void SetPrecision(int precision) { m_nPrecision = precision; }
    // Appends the range prompt to the description.
    void SetRange(double min, double max);

    void OnDrawValue(CDC* dc, CRect rect) override;
    CString FormatProperty() override;
    BOOL OnUpdateValue() override;
    CWnd* CreateInPlaceEdit(CRect rect, BOOL& defaultFormat) override;

protected:
    template <class Row>
    friend void DrawNumberRow(Row& row, CDC* dc, CRect rect);
    CString PrecisionFormat() const;

    double* m_pDouble;
    bool m_bBound;
    double m_dMin;
    double m_dMax;
    int m_nPrecision = 2;
};

class CBooleanProperty : public CVaries, public CMFCPropertyGridProperty {
public:
    CBooleanProperty(const CString& name, const CString& description, bool value,
                     bool* bound = nullptr);
    ~CBooleanProperty() override;

    bool GetValueBool() const { return m_varValue.boolVal == VARIANT_TRUE; }
    void SetValueBool(bool value);
    void SetValue(const COleVariant& value) override;

    void OnDrawValue(CDC* dc, CRect rect) override;
    void OnDrawButton(CDC* dc, CRect rect) override;
    BOOL OnClickValue(UINT message, CPoint point) override;
    BOOL PushChar(UINT ch) override;
    void AdjustInPlaceEditRect(CRect& edit, CRect& spin) override;
    BOOL HasButton() const override;
    virtual void OnDrawCheckBox(CDC* dc, CRect rect, int checked);

protected:
    CRect m_rectCheck;
    bool* m_pBool;
    bool m_bBound;
};

}  // namespace kest::controls
