// Any bytes as an XML file: loaded by the document class, walked and written back.

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "platform/base/strings/Utf8.h"
#include "platform/xml/CMarkup.h"

namespace {

void Walk(CMarkup& document, int depth) {
    while (document.FindElem()) {
        document.GetTagName();
        document.GetData();
        for (int i = 0; !document.GetAttribName(i).IsEmpty(); ++i) {
        }
        if (depth < 64 && document.IntoElem()) {
            Walk(document, depth + 1);
            document.OutOfElem();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = kest::fuzz::WriteInput(data, size, "xml.xml");
    CMarkup document;
    if (!document.Load(platform::Utf8ToWide(file.string()).c_str())) return 0;
    Walk(document, 0);
    document.Save(platform::Utf8ToWide(file.string()).c_str());
    return 0;
}
