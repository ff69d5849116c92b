// The tool tip of an image button: one tool covering the button's client
// area, its window made when the pointer first comes over the button.
#pragma once

#include <windows.h>

#include <string>

class ButtonTip {
 public:
  ButtonTip() = default;
  ~ButtonTip() { Destroy(); }
  ButtonTip(const ButtonTip&) = delete;
  ButtonTip& operator=(const ButtonTip&) = delete;

  // The text and whether the tip shows; an existing tip window takes them at once.
  void Set(HWND button, const std::wstring& text, bool active);
  // Passes a message of the button to the tip window (the button calls this
  // from PreTranslateMessage: no subclassing).
  void Relay(HWND button, MSG* msg);
  // The tip window is owned by the button's top-level window, not the
  // button: without this it would outlive every button that made one.
  void Destroy();
  HWND window() const { return tooltip_; }

 private:
  void Create(HWND button);
  void Apply(HWND button);

  HWND tooltip_ = nullptr;
  bool hasTool_ = false;
  std::wstring text_;
  bool active_ = false;
};
