#pragma once
// The general data's rows: date, object number, temperatures, service life and the codes of
// the norm document, the test medium, the spring norm and the piping state.

#include "converters/startui/fillers/CodeTable.h"
#include "converters/startui/grid/RowsFiller.h"

namespace start {

class CDescrDataFiller : public CRowsFiller {
public:
    void Fill(CMFCPropertyGridProperty* group, CBaseData* object) override;

private:
    CodeTable m_normDocuments;
    CodeTable m_testMedia;
    CodeTable m_springNorms;
};

}  // namespace start
