#include "dialogs/WarnDlg_win.h"

#include <string>

#include "controls/ControlDraw_win.h"
#include "device/WindowTitles.h"
#include "framework/ResourceIds.h"
#include "settings/WideText_win.h"
#include "skin/SkinDraw_win.h"
#include "skin/SkinFile.h"

namespace {

constexpr char16_t kPositions[] = u"WARN_POS";
// In the two-button layout OK stands right of its one-button place.
constexpr int kConfirmOkShift = 69;

}  // namespace

INT_PTR ShowWarning(HWND owner, int message) {
  CWarnDlg dialog(CWnd::FromHandle(owner));
  dialog.m_nMessage = message;
  return dialog.DoModal();
}

CWarnDlg::CWarnDlg(CWnd* owner) : CSkinDialog(IDD_WARNING, owner, kWarningWindowTitle) {}

CWarnDlg::~CWarnDlg() = default;

void CWarnDlg::BuildFromSkin() {
  const bool confirm = m_nMessage == kWarnConfirmReset;
  LoadSheets(confirm ? u"WARN_SCREEN2" : u"WARN_SCREEN");
  Place(close_, EntryRect(kPositions, u"1"));
  const SkinEntry ok = DialogEntry(kPositions, u"2");
  RECT okRect = RectOf(ok);
  if (confirm) OffsetRect(&okRect, kConfirmOkShift, 0);
  PlaceLabelled(ok_, ok, okRect);
  if (confirm) PlaceAt(cancel_, kPositions, u"3");
  SetEndButtons(close_, ok_, cancel_);
  AddText(kPositions, u"11", 21, DT_WORDBREAK);
  const std::u16string text = ReadSkinValue(u"WARN_TEXT", U16(std::to_wstring(m_nMessage)));
  AddText(kPositions, u"12", 18, DT_WORDBREAK, text);
}
