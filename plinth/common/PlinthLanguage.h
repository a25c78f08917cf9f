#pragma once
// The library's own user-interface texts. They hold their load-time defaults, partly English
// and partly Russian, until InitPlinthLanguage chooses a language; readers take the text
// current at the moment they read it.

#include "common/system/Localization.h"
#include "platform/base/strings/CString.h"

namespace languagePack {

extern CString NoObjectsSelectedText;
extern CString ReturnToDialogText;
extern CString UserAbortText;
extern CString FileNounText;
// A format with two "%s": the noun of the thing named, twice.
extern CString BadNameText;
extern CString FirstCornerText;
extern CString OppositeCornerText;
extern CString NoCornerText;
extern CString PropColorText;
extern CString PropLayerText;
extern CString PropLinetypeText;
extern CString PropLinetypeScaleText;
extern CString PropPlotStyleText;
extern CString PropLineweightText;
extern CString PropTransparencyText;
extern CString PropHyperlinkText;
extern CString PropMaterialText;
extern CString StartPointText;
extern CString NextPointText;

// English sets every text; Spanish, French and German only the first three; Russian, and
// any value outside the known languages, every text. Not guarded: choose the language
// before or between uses of the texts.
void InitPlinthLanguage(Localization::Language language);

}  // namespace languagePack
