#include "dialogs/ColorDlg_win.h"

#include "controls/ControlDraw_win.h"
#include "controls/ShapeDraw_win.h"
#include "device/WindowTitles.h"
#include "framework/ResourceIds.h"
#include "settings/WideText_win.h"
#include "skin/SkinDraw_win.h"

namespace {

constexpr char16_t kScreen[] = u"DPICOLOR_SCREEN";
constexpr char16_t kPositions[] = u"COLOR_POS";
// Word break, edit-control line breaking and an ellipsis at the end.
constexpr UINT kTextFormat = DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS;

}  // namespace

CColorDlg::CColorDlg(CWnd* owner) : CSkinDialog(IDD_COLOR_PICKER, owner, kColourWindowTitle) {}

CColorDlg::~CColorDlg() = default;

void CColorDlg::BuildFromSkin() {
  LoadSheets(kScreen);
  Place(close_, EntryRect(kPositions, u"1"));
  PlaceAt(ok_, kPositions, u"3");
  PlaceAt(cancel_, kPositions, u"2");
  SetEndButtons(close_, ok_, cancel_);
  sheets_.ReleaseButtonSheets();

  wheel_ = EntryRect(kPositions, u"20");
  wheelCentre_ = POINT{(wheel_.left + wheel_.right) / 2, (wheel_.top + wheel_.bottom) / 2};
  wheelRadius_ = (wheel_.bottom - wheel_.top) / 2;
  preview_ = EntryRect(kPositions, u"21");
  AddText(kPositions, u"11", 21, kTextFormat);
  AddText(kPositions, u"12", 18, kTextFormat | DT_RIGHT, U16(caption_));
}

// The colour comes from the wheel picture itself, not from the screen: the
// same pixel under every display depth and whatever covers the dialog.
bool CColorDlg::ColourAt(POINT point, COLORREF& colour) const {
  if (!sheets_.main) return false;
  const UniqueDC memory = UniqueDC::Compatible(nullptr);
  const SelectScope select(memory.get(), sheets_.main.get());
  const COLORREF pixel = GetPixel(memory.get(), point.x, point.y);
  if (pixel == CLR_INVALID) return false;
  colour = pixel;
  return true;
}

void CColorDlg::PaintContent(HDC dc) {
  FillSolid(dc, preview_, colours_[1]);
  FrameRoundedWhite(dc, Grown(preview_, 1), 2);
}

LRESULT CColorDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: {
      const POINT point = PointFromLParam(lParam);
      COLORREF colour = 0;
      if (PtInRect(&wheel_, point) && ColourAt(point, colour)) {
        colours_[1] = colour;
        const RECT framed = Grown(preview_, 1);
        InvalidateRect(&framed);
      }
      break;
    }
    case WM_MOUSEMOVE:
      overWheel_ = PtInRect(&wheel_, PointFromLParam(lParam)) != FALSE;
      break;
    case WM_SETCURSOR:
      SetCursor(overWheel_ ? LoadCursorW(ResourceModule(), MAKEINTRESOURCEW(IDC_PICK_COLOUR))
                           : LoadCursorW(nullptr, IDC_ARROW));
      return TRUE;
    default:
      break;
  }
  return CSkinDialog::WindowProc(message, wParam, lParam);
}
