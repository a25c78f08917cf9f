#pragma once
// The texts the device commands share.

namespace spec::devices::texts {

inline constexpr const wchar_t* kCancelled = L"\nКоманда прервана пользователем.";
inline constexpr const wchar_t* kNoInstructions =
    L"\nНе найдено инструкций для рисования изделия - %s!";
inline constexpr const wchar_t* kNoCatalogue = L"\nНе найдено каталога изделия.";
inline constexpr const wchar_t* kPickDevice = L"\nУказанный объект не является изделием.";
inline constexpr const wchar_t* kPickDevicePrompt = L"\nУкажите изделие:";
// The parameter that names the standard of a device.
inline constexpr const wchar_t* kGostParam = L"ГОСТ";

}  // namespace spec::devices::texts
