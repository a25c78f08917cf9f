#pragma once
// The extended-data applications that tie a profile's graphics to its frame and to each
// other: which profile a graphic belongs to, a ground line's name, the frame's level lines,
// and the companions of ordinate and level lines.

namespace profile_keys {
inline const wchar_t* const kProfile = L"PROFILE";
inline const wchar_t* const kRedLine = L"RED_LINE";
inline const wchar_t* const kBlackLine = L"BLACK_LINE";
inline const wchar_t* const kWaterLevel = L"WATER_LEVEL";
inline const wchar_t* const kFrozenDepth = L"FROZEN_DEPTH";
inline const wchar_t* const kText = L"TEXT";
inline const wchar_t* const kFat = L"FAT";
inline const wchar_t* const kNote = L"NOTE";
inline const wchar_t* const kOrdinate = L"ORDINATE";
inline const wchar_t* const kScaleRule = L"SCALERULE";
}  // namespace profile_keys
