// What every image button's paint shares: the state it shows, an off-screen
// buffer over its client area that starts with the chosen face, and the
// caption's pen (transparent text in the caption colour and font).
#pragma once

#include <windows.h>

#include <optional>

#include "controls/ButtonRules.h"
#include "framework/Paint_win.h"
#include "skin/GdiHandles_win.h"

// The state a button shows for the platform's drawing request.
ButtonState StateOfItem(const DRAWITEMSTRUCT& item, bool checked, bool hover);

class ButtonPaint {
 public:
  // Copies `face` (which may be missing) to the buffer's top-left corner;
  // the buffer reaches the button's DC when the paint ends.
  ButtonPaint(const DRAWITEMSTRUCT& item, const RECT& client, HBITMAP face);
  ButtonPaint(const ButtonPaint&) = delete;
  ButtonPaint& operator=(const ButtonPaint&) = delete;

  HDC dc() const { return buffer_.dc(); }
  // Makes the buffer ready for a caption: transparent text in `colour`, with
  // `font` selected until the paint ends.
  void UseCaptionPen(COLORREF colour, HFONT font);

 private:
  OffscreenBuffer buffer_;
  std::optional<SelectScope> font_;
};
