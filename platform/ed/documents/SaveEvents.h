#pragma once
// Saves of drawings reach the editor's reactors: the drawing layer's save watch points here.

namespace platform::ed {

void SendSavesToEditor();

}  // namespace platform::ed
