#include "converters/scrivane/ElementSets.h"

namespace CPipe {

void SoilFaceData::WriteParams(std::string& out) const {
    using K = SoilFaceKind;
    const auto corner = [&](K::Member x, K::Member y, K::Member z) {
        (*this)[x].Write(out);
        (*this)[z].Write(out);
        (*this)[y].Write(out);
    };
    out += "\r\nsline ";
    corner(K::X1, K::Y1, K::Z1);
    out += ", ";
    corner(K::X2, K::Y2, K::Z2);
    out += ", ";
    corner(K::X3, K::Y3, K::Z3);
    // A face of three corners has no fourth; the outline is closed on the first.
    if (!(*this)[K::X4].Value().empty()) {
        out += ", ";
        corner(K::X4, K::Y4, K::Z4);
    }
    out += ", ";
    corner(K::X1, K::Y1, K::Z1);
    out += ';';
}

}  // namespace CPipe
