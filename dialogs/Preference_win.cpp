#include "dialogs/Preference_win.h"

#include <string>

#include "controls/BtnMenu_win.h"
#include "controls/ControlDraw_win.h"
#include "controls/ControlMessages.h"
#include "device/ServiceLink.h"
#include "device/WindowTitles.h"
#include "framework/ResourceIds.h"
#include "settings/WideText_win.h"
#include "skin/LanguageTable.h"
#include "skin/ProgramPaths_win.h"
#include "skin/SkinDraw_win.h"
#include "skin/SkinFile.h"
#include "skin/SystemFonts_win.h"

namespace {

constexpr char16_t kScreen[] = u"OPTION_SCREEN";
constexpr char16_t kPositions[] = u"OPTION_POS";
// The language names are texts 0x80 + lan_id.
constexpr int kFirstLanguageText = 0x80;
constexpr int kLanguageCount = 2;
// The language button's caption leaves room for the arrow of its picture.
constexpr int kLanguageCaptionLeft = 12;
constexpr int kLanguageCaptionTop = 2;
constexpr int kLanguageArrowRoom = 28;
constexpr int kMenuCaptionOffset = 15;
constexpr int kMenuRowHeight = 33;
// DrawTextW formats of the texts: word-broken, right aligned for "14".
constexpr UINT kTextFormat = 0xA010;
constexpr UINT kRightTextFormat = 0xA012;

}  // namespace

CPreference::CPreference(CWnd* parent)
    : CSkinDialog(IDD_PREFERENCES, parent, kPreferenceWindowTitle) {}

CPreference::~CPreference() = default;

void CPreference::BuildFromSkin() {
  LoadSheets(kScreen);
  Place(close_, EntryRect(kPositions, u"1"));
  PlaceAt(ok_, kPositions, u"2");
  const RECT language = EntryRect(kPositions, u"3");
  Place(language_, language);
  language_.SetTextAlign(kAlignLeft);
  language_.SetTextRect(kLanguageCaptionLeft, kLanguageCaptionTop,
                        language.right - language.left - kLanguageArrowRoom,
                        language.bottom - language.top);
  ShowLanguageName();
  SetEndButtons(close_, ok_, nullptr);
  sheets_.ReleaseButtonSheets();
  ClearTexts();
  AddText(kPositions, u"11", 21, kTextFormat);
  AddText(kPositions, u"12", 18, kTextFormat);
  AddText(kPositions, u"13", 18, kTextFormat);
  AddText(kPositions, u"14", 18, kRightTextFormat);
  Invalidate();
}

void CPreference::ShowLanguageName() {
  language_.SetButtonText(Wide(GetFuncString(kFirstLanguageText + m_languageIndex)), 0, true);
}

BOOL CPreference::OnCommand(WPARAM wParam, LPARAM lParam) {
  CloseCurrentPopupMenu();
  const HWND sender = reinterpret_cast<HWND>(lParam);
  if (sender && HIWORD(wParam) == BN_CLICKED && sender == language_.GetSafeHwnd()) {
    OpenLanguageMenu();
    return TRUE;
  }
  return CSkinDialog::OnCommand(wParam, lParam);
}

void CPreference::OpenLanguageMenu() {
  CBtnMenu* menu = NewDropDownMenu(m_hWnd, L"lan", language_);
  menu->SetTextLayout(kAlignLeft, kMenuCaptionOffset);
  menu->SetRowHeight(kMenuRowHeight);
  for (int i = 0; i < kLanguageCount; ++i)
    menu->AddMenuItem(Wide(GetFuncString(kFirstLanguageText + i)), kFirstLanguageText + i);
  menu->CreateMenu(m_hWnd);
  menu->ShowMenu(SW_SHOW);
}

void CPreference::OnLanguagePick(int value) {
  CloseCurrentPopupMenu();
  const int index = value - kFirstLanguageText;
  // Only the two languages the program has; the one shown changes nothing.
  if (index < 0 || index >= kLanguageCount || index == m_languageIndex) return;
  m_languageIndex = index;
  SelectSkinFile(Paths().programFolder, index);
  LoadInterfaceFontFace(MachineFonts());
  BuildFromSkin();
  if (onLanguageChanged) onLanguageChanged(index);
}

LRESULT CPreference::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      CloseCurrentPopupMenu();
      break;
    case UM_MENU_PICK:
      OnLanguagePick(HIWORD(lParam));
      return 0;
    case UM_OSD_CHANGED:
      // The main window forwards it; the dialog has nothing to show.
      return 1;
    case WM_DESTROY:
      CloseCurrentPopupMenu();
      break;
    default:
      break;
  }
  return CSkinDialog::WindowProc(message, wParam, lParam);
}
