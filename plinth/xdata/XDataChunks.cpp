/*
 * Cuts text at fixed offsets and joins the pieces in order.
 */
#include "plinth/xdata/XDataChunks.h"

namespace cmnCommonFuncs {

namespace {

constexpr int kPieceLength = 127;

}  // namespace

int TrimToXDataString(const CString& text, std::vector<CString>& pieces) {
    // 300 characters give pieces of 127, 127 and 46. An exact multiple ends with an empty piece:
    // 254 characters give three, and an empty text gives one.
    const int count = text.GetLength() / kPieceLength + 1;
    for (int i = 0; i < count; ++i) pieces.push_back(text.Mid(kPieceLength * i, kPieceLength));
    return count + 1;
}

void SplitXDataString(const std::vector<CString>& pieces, CString& text) {
    text = L"";
    for (const CString& piece : pieces) text += piece;
}

}  // namespace cmnCommonFuncs
