// The one way a skinned button is put at its skin entry: created at its
// rectangle the first time, moved there afterwards, and given its four faces
// cut from the sheets of its screen. The main window, the dialogs and the
// editors place every sheet button through it.
#pragma once

#include <windows.h>

// The four sheets a button's faces are cut from; any may be missing.
struct SheetFaces {
  HBITMAP main = nullptr;
  HBITMAP over = nullptr;
  HBITMAP down = nullptr;
  HBITMAP disabled = nullptr;
};

// Places `button` (CBitmapBtn or CBitmapBtn2) at `rect` of `parent` with faces
// cut at `faceRect`. True when the button was created now.
template <typename Button>
bool PlaceSheetButton(Button& button, HWND parent, const RECT& rect, const SheetFaces& faces,
                      const RECT& faceRect) {
  const bool create = !button.GetSafeHwnd();
  if (create)
    button.CreateButton(rect, parent, 0);
  else
    button.MoveWindow(rect);
  button.LoadStateImages(faces.main, faces.over, faces.down, faces.disabled, faceRect);
  return create;
}
