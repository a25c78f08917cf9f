#pragma once
// The drawing window of the headless session. It has no screen, yet prompts and the
// plug-ins convert between pixels and drawing units (SCREENSIZE, the screen-direction
// helpers), so the session gives it a fixed size: a full-HD window, the same on every
// machine, so that scripts give the same results everywhere.

namespace platform::host {

constexpr int kSessionWindowWidthPixels = 1920;
constexpr int kSessionWindowHeightPixels = 1080;

// Gives the session's view its window.
void OpenSessionWindow();

}  // namespace platform::host
