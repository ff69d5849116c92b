// What the macro and recoil editors share: their dialog base (the macro
// editor's outline and their painted texts), their number boxes, their
// keyboard rule and the warning of a refused save.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "controls/ClrEdit_win.h"
#include "dialogs/DialogSkin_win.h"
#include "macro/Library.h"
#include "skin/GdiHandles_win.h"
#include "skin/SkinFile.h"

// Both editors have the macro editor's outline.
constexpr char16_t kMacroScreen[] = u"MACRO_EDIT_SCREEN";

// The skinned dialog both editors are: the editor window's template and
// title, the macro editor's outline, and their painted texts.
class CEditorDialog : public CSkinDialog {
 protected:
  explicit CEditorDialog(CWnd* owner);

  // The sheets of `screen`, the window sized and shaped by the macro editor's mask.
  void LoadEditorSheets(std::u16string_view screen) { LoadSheets(screen, kMacroScreen); }
  // The title entry in the larger font and the label entries, white; an
  // entry whose text holds a line break wraps.
  void AddEditorTexts(std::u16string_view section, std::u16string_view title,
                      const std::vector<std::u16string_view>& labels);
};

// A number or name box inside the frame the sheet draws at `rect`: white on
// black, in the interface font.
void PlaceEditorBox(CClrEdit& box, HWND parent, const RECT& rect, int fontHeight);

std::u16string BoxText(const CWnd& box);
// Replaces a box's text and puts the caret at its end.
void SetBoxText(const CWnd& box, std::u16string_view text);

// A key message of Enter or Escape: the editors never close on them.
bool IsEnterOrEscape(const MSG& msg);

// The warning dialog with message `warning`, modal over `owner`.
void ShowWarning(CWnd* owner, Warning warning);

// The editors' save: the record written under the wait cursor; a refusal
// shows the warning it calls for, if any, over `owner`. True when written.
bool SaveRecord(CWnd* owner, const Library& library, const LibraryEntry& record, bool isNew);
