#include "dialogs/DialogSkin_win.h"

#include <string>

#include "controls/ControlDraw_win.h"
#include "settings/WideText_win.h"
#include "skin/ProgramPaths_win.h"
#include "skin/SkinImages_win.h"

void DialogSheets::Load(std::u16string_view section) {
  down = LoadScreenSheet(section, u"Down");
  over = LoadScreenSheet(section, u"Over");
  disabled = LoadScreenSheet(section, u"Disabled");
  main = LoadScreenSheet(section, u"Main", &size);
}

void DialogSheets::ReleaseButtonSheets() {
  over.reset();
  down.reset();
  disabled.reset();
}

SkinEntry DialogEntry(std::u16string_view section, std::u16string_view key) {
  return ParseSkinEntry(ReadSkinValue(section, key));
}

RECT EntryRect(std::u16string_view section, std::u16string_view key) {
  return RectOf(DialogEntry(section, key));
}

CSkinDialog::CSkinDialog(UINT templateId, CWnd* owner, const char16_t* title)
    : CDialog(templateId, owner), title_(title) {}

CSkinDialog::~CSkinDialog() = default;

void CSkinDialog::LoadSheets(std::u16string_view screen) {
  sheets_.Load(screen);
  MakeFrameless(m_hWnd, sheets_.size);
}

void CSkinDialog::LoadSheets(std::u16string_view screen, std::u16string_view maskScreen) {
  sheets_.Load(screen);
  SIZE size{};
  const UniqueBitmap mask = LoadScreenSheet(maskScreen, u"Mask", &size);
  if (!mask) return;  // the window stays as it is
  SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy,
               SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  if (!ApplyWindowOutline(m_hWnd, mask.get())) ShowOutlineError(m_hWnd);
}

void CSkinDialog::SetEndButtons(HWND close, HWND ok, HWND cancel) {
  close_ = close;
  ok_ = ok;
  cancel_ = cancel;
}

RECT CSkinDialog::PlaceAt(CBitmapBtn& button, std::u16string_view section,
                          std::u16string_view key) {
  const SkinEntry entry = DialogEntry(section, key);
  const RECT rect = RectOf(entry);
  PlaceLabelled(button, entry, rect);
  return rect;
}

RECT CSkinDialog::PlaceAt(CBitmapBtn2& button, std::u16string_view section,
                          std::u16string_view key) {
  const SkinEntry entry = DialogEntry(section, key);
  const RECT rect = RectOf(entry);
  Place(button, rect);
  button.SetButtonText(Wide(entry.text));
  return rect;
}

void CSkinDialog::PlaceLabelled(CBitmapBtn& button, const SkinEntry& entry, const RECT& rect) {
  Place(button, rect);
  // A button without a caption (close) has no tip either.
  if (entry.text.empty()) return;
  button.SetButtonText(Wide(entry.text));
  button.SetTipText(Wide(entry.text), true);
}

void CSkinDialog::AddText(std::u16string_view section, std::u16string_view key, int height,
                          UINT format, std::u16string_view text, int weight) {
  PaintedText painted{SkinText{}, CachedFont(height, weight, InterfaceFace()), format};
  painted.text.Load(section, key, text);
  texts_.push_back(std::move(painted));
}

BOOL CSkinDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (title_) SetWindowText(WidePtr(title_));
  CenterWindow(parent_ ? parent_->GetSafeHwnd() : nullptr);
  return TRUE;
}

BOOL CSkinDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const HWND sender = reinterpret_cast<HWND>(lParam);
  if (!sender || HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
  if (sender == close_ || sender == cancel_) {
    OnCancel();
    return TRUE;
  }
  if (sender == ok_) {
    OnOK();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CSkinDialog::OnPaint() {
  BufferedPaint buffer(m_hWnd, StartUnder(sheets_.main.get(), GetClientRect()));
  HDC dc = buffer.dc();
  DrawBitmap(dc, sheets_.main.get(), 0, 0);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  PaintContent(dc);
  SetTextColor(dc, RGB(255, 255, 255));
  for (const PaintedText& painted : texts_) {
    const SelectScope font(dc, painted.font);
    painted.text.Draw(dc, painted.format);
  }
}

LRESULT CSkinDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // The skin comes first: the dialog's own initialisation finds its controls built.
      BuildFromSkin();
      break;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_DESTROY: {
      const LRESULT result = DefWindowProc(message, wParam, lParam);
      sheets_ = DialogSheets{};
      return result;
    }
    default:
      break;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}
