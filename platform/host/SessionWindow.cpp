/*
 * Gives the session's view its size in pixels from two fixed constants, writing through a
 * reference to the session variables.
 */
#include "platform/host/SessionWindow.h"

#include "platform/ed/SessionVariables.h"

namespace platform::host {

void OpenSessionWindow() {
    platform::ed::View& view = platform::ed::sessionVariables().view;
    view.widthPixels = kSessionWindowWidthPixels;
    view.heightPixels = kSessionWindowHeightPixels;
}

}  // namespace platform::host
