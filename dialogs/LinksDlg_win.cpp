#include "dialogs/LinksDlg_win.h"

#include "controls/ControlDraw_win.h"
#include "controls/ControlMessages.h"
#include "device/WindowTitles.h"
#include "framework/ResourceIds.h"
#include "settings/WideText_win.h"

namespace {

constexpr char16_t kScreen[] = u"LINKS_SCREEN";
constexpr char16_t kPositions[] = u"LINKS_POS";
constexpr UINT kTextFormat = DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS;
// A long path loses its middle folders, never the file name.
constexpr UINT kPathFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_PATH_ELLIPSIS;
constexpr COLORREF kPathColour = RGB(170, 170, 170);

}  // namespace

CLinksDlg::CLinksDlg(CWnd* owner, const MouseConfig& config, int profile)
    : CSkinDialog(IDD_LINKS, owner, kLinksWindowTitle), draft_(config, profile) {}

CLinksDlg::~CLinksDlg() = default;

void CLinksDlg::BuildFromSkin() {
  LoadSheets(kScreen);
  Place(close_, EntryRect(kPositions, u"1"));
  PlaceAt(cancel_, kPositions, u"2");
  PlaceAt(ok_, kPositions, u"3");
  PlaceAt(add_, kPositions, u"4");
  PlaceAt(remove_, kPositions, u"5");
  SetEndButtons(close_, ok_, cancel_);
  sheets_.ReleaseButtonSheets();
  list_.CreateList(EntryRect(kPositions, u"6"), m_hWnd);
  list_.SetListDarkColours();
  list_.SetListTallRows();
  list_.SetListWhiteText();
  pathRect_ = EntryRect(kPositions, u"13");
  AddText(kPositions, u"11", 21, kTextFormat);
  AddText(kPositions, u"12", 18, kTextFormat);
}

BOOL CLinksDlg::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  ShowRows();
  return TRUE;
}

void CLinksDlg::ShowRows() {
  list_.ResetContent();
  for (const ProgramLink& link : draft_.Rows()) list_.AddListItem(Wide(link.name));
  add_.EnableWindow(draft_.CanAdd());
  ShowSelection();
}

void CLinksDlg::ShowSelection() {
  list_.SelectListItem(draft_.Selected());
  remove_.EnableWindow(draft_.CanRemove());
  const int row = draft_.Selected();
  selectedPath_ = row >= 0 ? Wide(draft_.Rows()[row].path) : std::wstring();
  InvalidateRect(&pathRect_);
}

void CLinksDlg::AddProgram() {
  if (!draft_.CanAdd() || !chooseProgram) return;
  const std::wstring path = chooseProgram(m_hWnd);
  if (path.empty()) return;
  draft_.Add(U16(path));
  ShowRows();
}

void CLinksDlg::RemoveProgram() {
  if (draft_.RemoveSelected()) ShowRows();
}

BOOL CLinksDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const HWND sender = reinterpret_cast<HWND>(lParam);
  if (sender && HIWORD(wParam) == BN_CLICKED) {
    if (sender == add_.GetSafeHwnd()) {
      AddProgram();
      return TRUE;
    }
    if (sender == remove_.GetSafeHwnd()) {
      RemoveProgram();
      return TRUE;
    }
  }
  return CSkinDialog::OnCommand(wParam, lParam);
}

void CLinksDlg::PaintContent(HDC dc) {
  const SelectScope font(dc, CachedFont(18, FW_NORMAL, InterfaceFace()));
  SetTextColor(dc, kPathColour);
  RECT path = pathRect_;
  DrawTextW(dc, selectedPath_.c_str(), -1, &path, kPathFormat);
}

LRESULT CLinksDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == UM_LIST_SELECT) {
    // The list reports the row nearest the pointer, also below its last row.
    draft_.Select(static_cast<int>(wParam));
    ShowSelection();
    return 0;
  }
  return CSkinDialog::WindowProc(message, wParam, lParam);
}
