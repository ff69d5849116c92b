// The skinned dialogs (warning, colour picker, preferences, the selection
// pop-ups and both editors) share one base: it reads a screen's four sheets,
// sizes and shapes the window, places the buttons from a position section,
// keeps the texts it paints, paints the sheet and ends on the close, OK and
// Cancel buttons.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "controls/BitmapBtn2_win.h"
#include "controls/BitmapBtn_win.h"
#include "controls/SheetButton_win.h"
#include "framework/Dialog_win.h"
#include "skin/GdiHandles_win.h"
#include "skin/SkinDraw_win.h"
#include "skin/SkinFile.h"

// The four sheets of a screen section.
struct DialogSheets {
  UniqueBitmap main, over, down, disabled;
  SIZE size{};  // of the Main sheet

  // Reads "Main", "Over", "Down" and "Disabled" of `section` from the skins
  // folder; a missing or refused name leaves that sheet empty.
  void Load(std::u16string_view section);
  SheetFaces faces() const { return {main.get(), over.get(), down.get(), disabled.get()}; }
  // The over, down and disabled sheets are no longer needed once the buttons have faces.
  void ReleaseButtonSheets();
};

// The parsed entry of a position value of the current skin file.
SkinEntry DialogEntry(std::u16string_view section, std::u16string_view key);
RECT EntryRect(std::u16string_view section, std::u16string_view key);

class CSkinDialog : public CDialog {
 public:
  // `title` null keeps the template's.
  CSkinDialog(UINT templateId, CWnd* owner, const char16_t* title);
  ~CSkinDialog() override;

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // Before the dialog initialises (and again when its skin changes): the
  // sheets, the window's size, the controls and the texts.
  virtual void BuildFromSkin() = 0;
  // Draws what the dialog shows beyond its sheet and texts, under the texts
  // (transparent white text unless it chooses otherwise).
  virtual void PaintContent(HDC dc) {}

  // The sheets of `screen`; the window takes the Main sheet's size.
  void LoadSheets(std::u16string_view screen);
  // The sheets of `screen`; the window takes the size and outline of the
  // mask picture of `maskScreen`.
  void LoadSheets(std::u16string_view screen, std::u16string_view maskScreen);
  // The buttons that end the dialog: close and Cancel with IDCANCEL, OK with
  // OnOK. Any may be null.
  void SetEndButtons(HWND close, HWND ok, HWND cancel);

  // A button at `rect` with faces cut from the sheets at `faceRect`.
  template <typename Button>
  void Place(Button& button, const RECT& rect, const RECT& faceRect) {
    PlaceSheetButton(button, m_hWnd, rect, sheets_.faces(), faceRect);
  }
  template <typename Button>
  void Place(Button& button, const RECT& rect) {
    Place(button, rect, rect);
  }
  // A button at the entry `key` of `section`, captioned with the entry's
  // text (image buttons also take it as their tool tip); returns its rectangle.
  RECT PlaceAt(CBitmapBtn& button, std::u16string_view section, std::u16string_view key);
  RECT PlaceAt(CBitmapBtn2& button, std::u16string_view section, std::u16string_view key);
  // The same at a rectangle of the dialog's choosing.
  void PlaceLabelled(CBitmapBtn& button, const SkinEntry& entry, const RECT& rect);

  // A text the paint draws in white: the entry's Text (or `text`) in its
  // rectangle, in the interface face at `height` and `weight`.
  void AddText(std::u16string_view section, std::u16string_view key, int height, UINT format,
               std::u16string_view text = {}, int weight = FW_NORMAL);
  // Forgets the texts, before the dialog is built again.
  void ClearTexts() { texts_.clear(); }

  DialogSheets sheets_;  // Main is the dialog's background

 private:
  struct PaintedText {
    SkinText text;
    HFONT font;
    UINT format;
  };
  void OnPaint();

  const char16_t* title_;
  HWND close_ = nullptr, ok_ = nullptr, cancel_ = nullptr;
  std::vector<PaintedText> texts_;
};
