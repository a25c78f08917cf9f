#pragma once
// Quantities in the units a caller has at hand, and a model saved into a fresh folder.

#include <filesystem>
#include <string>

#include "converters/scrivane/PipeModel.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"

namespace scrivanetest {

template <class Unit>
Unit Quantity(double value) {
    Unit unit;
    unit.Set(value);
    return unit;
}

inline kest::CMetr Metres(double value) { return Quantity<kest::CMetr>(value); }
inline kest::CMilliMetr Millimetres(double value) { return Quantity<kest::CMilliMetr>(value); }
inline kest::CKiloGramm Kilograms(double value) { return Quantity<kest::CKiloGramm>(value); }
inline kest::CGramms Grams(double value) { return Quantity<kest::CGramms>(value); }
inline kest::CAngleDegree Degrees(double value) { return Quantity<kest::CAngleDegree>(value); }
inline kest::CMegaPascals MegaPascals(double value) { return Quantity<kest::CMegaPascals>(value); }
inline kest::CKiloGrammPerMetrCubic KilogramsPerCubicMetre(double value) {
    return Quantity<kest::CKiloGrammPerMetrCubic>(value);
}
inline kest::CKilogramForce KilogramsForce(double value) {
    return Quantity<kest::CKilogramForce>(value);
}
inline kest::CMiliMetrPerKilogramForce MillimetresPerKilogramForce(double value) {
    return Quantity<kest::CMiliMetrPerKilogramForce>(value);
}

// The text a container builds, or "(nothing)" when it reports nothing to write.
template <class List>
std::string Script(const List& list) {
    std::string text;
    return list.BuildScript(text) ? text : "(nothing)";
}

// A model saved into its own temporary folder.
class SavedModel {
public:
    explicit SavedModel(const CPipe::CPipeModel& model) : m_saved(model.Save(Folder().c_str())) {}

    bool Saved() const { return m_saved; }
    std::wstring Folder() const { return platform::Utf8ToWide(m_folder.Path().string()); }
    bool Has(const std::string& file) const { return std::filesystem::exists(m_folder / file); }
    std::string Bytes(const std::string& file) const {
        return kest::testing::ReadBytes(m_folder / file);
    }
    std::filesystem::path Path() const { return m_folder.Path(); }

private:
    kest::testing::TempFolder m_folder;
    bool m_saved;
};

}  // namespace scrivanetest
