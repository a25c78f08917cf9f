#pragma once
// A rich edit box for the text of a multi-line CAD text: bold, italic, underline,
// subscript and superscript codes are shown as character formats and written back as
// codes. Other codes stay literal text; a backslash of the content is written "\\".

#include "platform/ui/controls/RichEdit.h"

namespace kest::controls {

class CMtextRicheditCtrl : public CRichEditCtrl {
public:
    ~CMtextRicheditCtrl() override;

    void SetMtext(const CString& mtext);
    void GetMtext(CString& mtext);
};

}  // namespace kest::controls
