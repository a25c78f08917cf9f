#pragma once
// The page "Объекты профиля": the objects drawn on a profile (intersections, connections,
// pump stations, boreholes) and the grounds with their hatches, which it saves into the
// grounds file of the data folder.

#include <map>

#include "options/records/HatchOptItem.h"
#include "platform/ui/controls/VSListBox.h"
#include "warmline/settings/NumberFields.h"
#include "warmline/settings/OptionPage.h"

namespace options {

// The page's grounds by name.
using GroundMap = std::map<CString, CHatchOptItem>;

// The grounds list: each entry's item data points to its hatch in the page's map, or is
// empty for an entry named like one already there.
class CGroundHatchList : public CVSListBox {
public:
    explicit CGroundHatchList(GroundMap& grounds) : m_grounds(grounds) {}

    void OnAfterAddItem(int index) override;
    void OnBrowse() override;
    BOOL RemoveItem(int index) override;

    // Entries by their text at this moment; a later entry of the same text wins.
    GroundMap Collect() const;

private:
    GroundMap& m_grounds;
};

class COptProfCollectDlg : public COptionPage {
public:
    COptProfCollectDlg();

    void OnMainDialogOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

private:
    void FillGrounds();
    void SaveGrounds() const;

    int m_intersectMark = 0;
    int m_connectMark = 0;
    CNumberFields m_numbers;
    GroundMap m_grounds;
    CGroundHatchList m_groundList;
};

}  // namespace options
