#include "editors/EditorSkin_win.h"

#include <algorithm>

#include "controls/ControlDraw_win.h"
#include "device/WindowTitles.h"
#include "dialogs/WarnDlg_win.h"
#include "framework/ResourceIds.h"
#include "settings/WideText_win.h"
#include "skin/ProgramPaths_win.h"
#include "skin/SkinDraw_win.h"

namespace {

constexpr int kNarrowBox = 60;
constexpr int kTitleFontHeight = 20;
constexpr int kTextFontHeight = 16;

}  // namespace

CEditorDialog::CEditorDialog(CWnd* owner)
    : CSkinDialog(IDD_MACRO_EDITOR, owner, kMacroWindowTitle) {}

void CEditorDialog::AddEditorTexts(std::u16string_view section, std::u16string_view title,
                                   const std::vector<std::u16string_view>& labels) {
  constexpr UINT kLine = DT_SINGLELINE | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS;
  AddText(section, title, kTitleFontHeight, kLine);
  for (std::u16string_view key : labels) {
    const bool wraps = ReadSkinValue(section, key).find(u"\\r\\n") != std::u16string::npos;
    AddText(section, key, kTextFontHeight, wraps ? DT_LEFT | DT_NOPREFIX | DT_WORDBREAK : kLine);
  }
}

void PlaceEditorBox(CClrEdit& box, HWND parent, const RECT& rect, int fontHeight) {
  // The sheet draws the box's frame; the edit sits inside it, its line
  // centred. Narrow boxes keep every pixel for their digits.
  const bool narrow = rect.right - rect.left < kNarrowBox;
  const int vertical =
      std::max(1, static_cast<int>((rect.bottom - rect.top) - (fontHeight + 2)) / 2);
  const RECT inner{rect.left + (narrow ? 2 : 4), rect.top + vertical, rect.right - 1,
                   rect.bottom - vertical};
  if (!box.GetSafeHwnd()) box.Create(WS_VISIBLE | ES_AUTOHSCROLL, inner, parent, 0);
  box.MoveWindow(inner);
  box.SendMessage(WM_SETFONT,
                  reinterpret_cast<WPARAM>(CachedFont(fontHeight, FW_NORMAL, InterfaceFace())));
  // No margins inside the edit either.
  if (narrow) box.SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

std::u16string BoxText(const CWnd& box) { return U16(box.GetWindowText()); }

void SetBoxText(const CWnd& box, std::u16string_view text) {
  box.SetWindowText(Wide(text));
  const int end = static_cast<int>(text.size());
  box.SendMessage(EM_SETSEL, end, end);
}

bool IsEnterOrEscape(const MSG& msg) {
  return (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || msg.message == WM_CHAR) &&
         (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE);
}

void ShowWarning(CWnd* owner, Warning warning) {
  CWarnDlg dialog(owner);
  dialog.m_nMessage = warning;
  dialog.DoModal();
}

bool SaveRecord(CWnd* owner, const Library& library, const LibraryEntry& record, bool isNew) {
  const HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  const LibraryResult result = library.SaveEditedRecord(record, isNew);
  SetCursor(previous);
  if (result == kLibraryDone) return true;
  if (const Warning warning = WarningOf(result); warning != kAccepted) ShowWarning(owner, warning);
  return false;
}
