#pragma once
// Texts many element rows share.

namespace start {

inline constexpr const wchar_t* kNodeCaption = L"№ узла";
inline constexpr const wchar_t* kNodeDescription = L"Номер узла";
inline constexpr const wchar_t* kYes = L"Да";
inline constexpr const wchar_t* kNo = L"Нет";
inline constexpr const wchar_t* kGlobalAxes = L"Глобальные оси трубопровода";
inline constexpr const wchar_t* kLocalAxes = L"Локальные оси примыкающей трубы";

}  // namespace start
