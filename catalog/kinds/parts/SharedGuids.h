/*
 * Supplies the identifier texts that CWeightBody, CMaterialPart and CMaterialGradePart put into
 * their parameter rows, so that a shared parameter carries the same identifier in different kinds.
 */
#pragma once
// Parameter identifiers that several device kinds share.

namespace kest::devices::detail {

// Being inline, these constants have one definition across the source files that include them.
// Editing a text changes the identifier in the rows of the kinds that use it, so it must stay
// equal to whatever data refers to it.
inline constexpr const wchar_t* kDocGuid = L"4508D3C6-A3AD-4980-BCEF-EBF521A398A7";
inline constexpr const wchar_t* kMarkGuid = L"991BE9CC-A7BF-4EB0-8D09-3E74DCF0DF7C";
inline constexpr const wchar_t* kCarrierDiamGuid = L"FB88C7C9-7A03-4AD5-9AEB-8C36F824CE5A";
inline constexpr const wchar_t* kLengthGuid = L"35B0AB2D-F0AC-46C7-8C25-5B57EB38C9ED";
inline constexpr const wchar_t* kWidthGuid = L"E6E5744F-D740-4A0F-B794-FF279967B470";
inline constexpr const wchar_t* kHeightGuid = L"9E0D5DDA-D8E6-489A-8441-40E33F749142";
inline constexpr const wchar_t* kMassGuid = L"FAB2F2B1-80A1-4FA8-941D-99A0E37C14CE";
inline constexpr const wchar_t* kVolumeGuid = L"27F58073-19D8-4B10-8FFB-EE2A0186B3C8";
inline constexpr const wchar_t* kCountGuid = L"CE06AB20-F049-4BF0-B8AF-771946D9F88F";
inline constexpr const wchar_t* kMaterialGuid = L"E2685DE5-60DA-4270-9EBD-400E78EB01F9";
inline constexpr const wchar_t* kMaterialMarkGuid = L"DC14FAAD-1EDE-4F36-96C2-C7313847D808";
inline constexpr const wchar_t* kMaterialDensityGuid = L"7EB18A3C-8874-4651-8D71-C4430B11A7EA";
inline constexpr const wchar_t* kCaseDiamGuid = L"3423CC5F-DA3E-4CB3-9BF9-01676DC9ED39";
inline constexpr const wchar_t* kAddPipeCompabGuid = L"26C339CE-0DD2-468A-B621-29D1E83974B3";

}  // namespace kest::devices::detail
