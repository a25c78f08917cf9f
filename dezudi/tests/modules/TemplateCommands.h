#pragma once
// The check module's commands of the cellar template dialog.
//   DZTMPL  mode "setup", "select", "auto", "none" (the choice without a cellar) or "data"
//           (the exported section data test); the
//   requested template name; the drawing's
//           templates joined by "/" (each with one section "Чертёж"); the union check box
//           value (0 or 1); the path the file templates are saved to afterwards. The file
//           holds "Подвал А" with sections A, B, C and "Подвал Б" with section D.

void ShowTemplates();
