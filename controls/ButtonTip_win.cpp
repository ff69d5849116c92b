#include "controls/ButtonTip_win.h"

#include <commctrl.h>

namespace {

bool ToolTipClassesReady() {
  static const bool ready = [] {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
    return InitCommonControlsEx(&init) != FALSE;
  }();
  return ready;
}

}  // namespace

void ButtonTip::Destroy() {
  if (tooltip_ && IsWindow(tooltip_)) ::DestroyWindow(tooltip_);
  tooltip_ = nullptr;
  hasTool_ = false;
}

void ButtonTip::Create(HWND button) {
  if (tooltip_ || !button || !ToolTipClassesReady()) return;
  tooltip_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, button, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  if (tooltip_) ::SendMessageW(tooltip_, TTM_ACTIVATE, FALSE, 0);
}

void ButtonTip::Set(HWND button, const std::wstring& text, bool active) {
  text_ = text;
  active_ = active;
  if (tooltip_) Apply(button);
}

void ButtonTip::Apply(HWND button) {
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;  // understood by every version of the control
  tool.hwnd = button;
  tool.uId = 1;
  tool.lpszText = const_cast<wchar_t*>(text_.c_str());
  if (!hasTool_) {
    tool.uFlags = 0;
    ::GetClientRect(button, &tool.rect);
    hasTool_ = ::SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE;
  } else {
    ::SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  ::SendMessageW(tooltip_, TTM_ACTIVATE, active_, 0);
}

void ButtonTip::Relay(HWND button, MSG* msg) {
  // A window of a hundred buttons starts without a hundred tip windows.
  if (!tooltip_ && msg->message == WM_MOUSEMOVE && !text_.empty()) {
    Create(button);
    if (tooltip_) Apply(button);
  }
  if (tooltip_) ::SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
}
