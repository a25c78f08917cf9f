#pragma once
// The user-interface language shared by all libraries of the suite. Each
// library exports its own initialiser that takes it.

namespace languagePack::Localization {

enum Language : int {
    Russian = 0,
    English = 1,
    Spanish = 2,
    French = 3,
    German = 4,
    // Only the common library has Ukrainian texts; the others treat 5 as
    // any unknown language.
    Ukrainian = 5,
};

}  // namespace languagePack::Localization
