/*
 * Wraps the reader and writer steps in the outer `storage` element, parsing a whole text on
 * construction and building a new one on each GetData call.
 */
#include "common/data/StringStorage.h"

#include "common/data/MarkupWrapper.h"
#include "common/data/StringStorageText.h"

namespace Serialization {

CStringStorage::CStringStorage() = default;

CStringStorage::CStringStorage(const CString& text) {
    cmnCommonFuncs::CMarkupWrapper markup(text);
    markup.FindElem(L"storage");
    CStringStorageReader::ReadRoot(markup, *this);
}

CStringStorage::~CStringStorage() = default;

CString CStringStorage::GetData() const {
    cmnCommonFuncs::CMarkupWrapper markup;
    markup.AddElem(L"storage");
    markup.IntoElem();
    CStringStorageWriter::WriteRoot(markup, *this);
    markup.OutOfElem();
    return markup.GetDoc();
}

// Nothing is ever pending, as GetData builds the text from the current properties.
void CStringStorage::Flush() {}

}  // namespace Serialization
