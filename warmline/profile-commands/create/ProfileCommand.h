#pragma once
// WL_PROFILE: a profile made from a path picked on the plan's traces, either at once in the
// current drawing or later in another one from the data collected now; and the profiles under
// the points the user gives, drawn again from their data.

namespace wl::profile {

// "[Создать/Запрос/Обновить]", Enter making a profile.
void ProfileCommand();
// With `collectOnly` the path and models are kept for a profile made in another drawing;
// else the profile is made here, from the kept data when the user says so.
void CreateProfile(bool collectOnly);
// Until the point input is cancelled.
void UpdateProfiles();

}  // namespace wl::profile
