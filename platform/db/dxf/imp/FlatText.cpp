#include "platform/db/dxf/imp/FlatText.h"

#include "platform/db/entities/MTextLayout.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/filing/FilerHelpers.h"

namespace platform::db {

namespace {

constexpr auto kHorizontalJustification = static_cast<AcDb::DxfCode>(72);
constexpr auto kVerticalJustification = static_cast<AcDb::DxfCode>(73);
constexpr auto kAlignmentPoint = static_cast<AcDb::DxfCode>(11);

}  // namespace

std::vector<std::wstring> FlatTextLines(const AcDbMText& text) {
    std::vector<std::wstring> lines =
        LayOutMText(text.contentsConst(), text.textHeight(), text.width()).lines;
    // An empty text is still a record, which its extended data follows.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

void WriteFlatText(DxfPairFiler& filer, const AcDbMText& text,
                   const std::vector<std::wstring>& lines, const std::vector<AcDbHandle>& handles,
                   size_t first, size_t last) {
    // Attachments run top left, top centre ... bottom right.
    const int attachment = static_cast<int>(text.attachment()) - 1;
    const int column = attachment % 3;
    const int row = attachment / 3;
    const AcGeVector3d normal = text.normal();
    AcGeVector3d along = text.direction();
    along = (along - normal * along.dotProduct(normal)).normal();
    const AcGeVector3d up = normal.crossProduct(along);
    const double spacing = text.textHeight() * kMTextLineSpacing * text.lineSpacingFactor();
    const double count = static_cast<double>(lines.size());
    const std::wstring style = RecordName(text.textStyle());
    for (size_t i = first; i < last && i < lines.size(); ++i) {
        // The lines below the first, above the last or about the middle, as attached.
        const double below = row == 0   ? static_cast<double>(i)
                             : row == 1 ? static_cast<double>(i) - (count - 1) / 2
                                        : static_cast<double>(i) - (count - 1);
        const AcGePoint3d at = WcsToOcs(text.location() - up * (below * spacing), normal);
        if (i == 0) {
            filer.writePair(AcDb::kDxfStart, "TEXT");
            text.AcDbEntity::dxfOutFields(&filer);
        } else {
            filer.writePair(AcDb::kDxfStart, "TEXT");
            filer.writePair(AcDb::kDxfHandle, DxfHandleText(handles[i - 1]));
            filer.writeString(AcDb::kDxfLayerName, RecordName(text.layerId()).c_str());
            if (!text.color().isByLayer()) WriteDxfColor(&filer, text.color());
        }
        filer.writePoint3d(AcDb::kDxfXCoord, at, kDfltPrec);
        filer.writeDouble(AcDb::kDxfTxtSize, text.textHeight(), kDfltPrec);
        filer.writeString(AcDb::kDxfText, lines[i].c_str());
        // A rotation and justification at their defaults are left out, as a text leaves
        // them out, so that the line read back as a text is saved again the same.
        const double rotation = OcsAngleOf(along, normal);
        if (rotation != 0.0) filer.writeAngle(AcDb::kDxfAngle, rotation, kDfltPrec);
        if (!style.empty()) filer.writeString(AcDb::kDxfTextStyleName, style.c_str());
        if (column != 0)
            filer.writeInt16(kHorizontalJustification, static_cast<Adesk::Int16>(column));
        filer.writePoint3d(kAlignmentPoint, at, kDfltPrec);
        if (normal != AcGeVector3d::kZAxis)
            filer.writeVector3d(AcDb::kDxfNormalX, normal, kDfltPrec);
        filer.writeInt16(kVerticalJustification, static_cast<Adesk::Int16>(3 - row));
    }
}

}  // namespace platform::db
