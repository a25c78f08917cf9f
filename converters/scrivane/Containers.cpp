/*
 * Turns the model's line weights, base line and common loads into script text where the plain
 * opener, set, closer layout will not do. Each builder relies on a parameter writing its own
 * leading space and writing nothing while unset.
 */
#include "converters/scrivane/Containers.h"

namespace CPipe {

namespace {

// The value alone, without the space that leads every written parameter.
void WriteBare(const CParam& param, std::string& text) {
    std::string written;
    param.Write(written);
    if (!written.empty()) text.append(written, 1);
}

}  // namespace

void CLinearWeightModel::WriteElement(const LinearWeightData& set, std::string& text) const {
    using K = LinearWeightKind;
    text += "\r\nselect -branch {";
    WriteBare(set[K::NodeFrom], text);
    text += "} {";
    WriteBare(set[K::NodeTo], text);
    // The branch is selected first because sweight names no nodes itself.
    text += "};\r\nsweight ";
    set[K::Weight].Write(text);
    set[K::Addition].Write(text);
    text += ";\r\n";
}

bool CGeomModel::Add(const VertexData& vertex) {
    // Hides the base Add, which is not virtual, so the check holds only for calls made on
    // CGeomModel itself.
    if (vertex[VertexKind::Name].Value().empty()) return false;
    return TSetList::Add(vertex);
}

bool CGeomModel::BuildScript(std::string& text) const {
    constexpr std::string_view kSeparator = ",\r\n @";
    constexpr std::string_view kNameOption = " -name";
    constexpr int kPointsPerCommand = 32;
    text.clear();
    if (Sets().size() < 2) return false;
    text = Cp1251(shapes::kGeometry.header);
    int points = 0;
    // With 33 vertices the first command takes 1 to 32 and the second names 32 again, then adds
    // 33.
    for (const VertexData& vertex : Sets()) {
        vertex.WriteParams(text);
        if (++points == kPointsPerCommand) {
            // The next command starts here: " -name P" gives " P", quoted as the name needs.
            std::string name;
            vertex[VertexKind::Name].Write(name);
            text.append(";\r\n\r\nline -p").append(name, kNameOption.size());
            points = 1;
        }
        text += kSeparator;
    }
    // Each pass leaves a separator behind; the last one would announce a point that never comes.
    text.resize(text.size() - kSeparator.size());
    text += ";\r\n";
    return true;
}

bool CCommonDataModel::BuildScript(std::string& text) const {
    using K = CommonKind;
    text = Cp1251(L"\r\n// Нагрузки\r\n");
    text += "\r\ntemper -pipealltype ";
    m_data[K::Temperature].Write(text);
    text += ";\r\npressure -pipealltype ";
    m_data[K::Pressure].Write(text);
    text += ";\r\nfiller -pipealltype ";
    m_data[K::Density].Write(text);
    m_data[K::Filling].Write(text);
    text += ';';
    return true;
}

}  // namespace CPipe
