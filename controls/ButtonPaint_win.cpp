#include "controls/ButtonPaint_win.h"

#include "controls/ControlDraw_win.h"

ButtonState StateOfItem(const DRAWITEMSTRUCT& item, bool checked, bool hover) {
  ButtonState state;
  state.checked = checked;
  state.pressed = (item.itemState & ODS_SELECTED) != 0;
  state.hover = hover;
  state.disabled = (item.itemState & ODS_DISABLED) != 0;
  return state;
}

ButtonPaint::ButtonPaint(const DRAWITEMSTRUCT& item, const RECT& client, HBITMAP face)
    : buffer_(item.hDC, client, StartUnder(face, client)) {
  DrawBitmap(buffer_.dc(), face, 0, 0);
}

void ButtonPaint::UseCaptionPen(COLORREF colour, HFONT font) {
  SetBkMode(buffer_.dc(), TRANSPARENT);
  SetTextColor(buffer_.dc(), colour);
  font_.emplace(buffer_.dc(), font);
}
