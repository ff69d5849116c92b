// tip_text.exe: prints the text of every visible tool tip window of the
// desktop, one a line in UTF-8. The end-to-end scenarios read with it the tip
// the pointer brought up: a tip window has no title an X tool could read.
#include <windows.h>

#include <string>

namespace {

void PrintLine(const std::wstring& text) {
  const std::wstring line = text + L"\n";
  const int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), utf8.data(), size,
                      nullptr, nullptr);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()), &written,
            nullptr);
}

}  // namespace

int wmain() {
  constexpr wchar_t kTipClass[] = L"tooltips_class32";
  for (HWND tip = FindWindowExW(nullptr, nullptr, kTipClass, nullptr); tip;
       tip = FindWindowExW(nullptr, tip, kTipClass, nullptr)) {
    if (!IsWindowVisible(tip)) continue;
    // The tip control answers WM_GETTEXT with the text it shows.
    wchar_t text[512] = {};
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(tip, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                             2000, &copied))
      continue;
    PrintLine(std::wstring(text, static_cast<std::size_t>(copied)));
  }
  return 0;
}
