// Any bytes as an XML file: loaded by the document class, walked and written back; and as a
// text, read by the plain reader, which must build the full reader's tree or leave it alone.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/base/strings/Utf8.h"
#include "platform/xml/CMarkup.h"
#include "platform/xml/MarkupOutline.h"
#include "platform/xml/MarkupParser.h"
#include "platform/xml/PlainMarkupReader.h"

namespace {

// Depth-first walk that uses the document's own current position as its state. Results are
// dropped, because the calls are made only to run the reading code on whatever was loaded.
void Walk(CMarkup& document, int depth) {
    while (document.FindElem()) {
        document.GetTagName();
        document.GetData();
        // An empty name marks the end of the attributes, so the loop needs no count.
        for (int i = 0; !document.GetAttribName(i).IsEmpty(); ++i) {
        }
        // The limit bounds the recursion: elements met at depth 64 are still read but not entered.
        // A successful IntoElem is paired with OutOfElem, so that the loop goes on among this
        // level's siblings.
        if (depth < 64 && document.IntoElem()) {
            Walk(document, depth + 1);
            document.OutOfElem();
        }
    }
}

void CheckPlainReader(const std::string& text) {
    if (platform::CheckUtf8Text(text) != platform::Utf8Verdict::Clean) return;
    // The reader gets a copy, so that text stays available for the comparisons below.
    std::string taken = text;
    platform::xml::MarkupTree plain;
    if (!platform::xml::ReadPlainMarkup(taken, plain)) {
        kest::fuzz::Require(taken == text, "a text the plain reader leaves is left as it was");
        return;
    }
    platform::xml::MarkupTree full;
    // An empty result from the full reader means success.
    kest::fuzz::Require(platform::xml::ParseMarkupFully(text, full).empty(),
                        "the full reader takes what the plain reader takes");
    kest::fuzz::Require(platform::xml::OutlineOf(plain) == platform::xml::OutlineOf(full),
                        "the plain reader builds the full reader's tree");
    kest::fuzz::Require(plain.MarkupOf(platform::xml::kDocumentNode) == text,
                        "a plain text is written back as it was read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckPlainReader(std::string(reinterpret_cast<const char*>(data), size));
    const std::filesystem::path file = kest::fuzz::WriteInput(data, size, "xml.xml");
    CMarkup document;
    if (!document.Load(platform::Utf8ToWide(file.string()).c_str())) return 0;
    Walk(document, 0);
    // Writes over the input file made above, and the result is not tested.
    document.Save(platform::Utf8ToWide(file.string()).c_str());
    return 0;
}
