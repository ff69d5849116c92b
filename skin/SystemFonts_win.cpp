#include "skin/SystemFonts_win.h"

#include <windows.h>

#include <cwchar>

#include "settings/WideText_win.h"
#include "skin/GdiHandles_win.h"

namespace {

struct FaceQuery {
  const wchar_t* face;
  bool found = false;
};

int CALLBACK MatchFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
  auto* query = reinterpret_cast<FaceQuery*>(data);
  // The system may answer with a substitute's family: only the name asked
  // for counts as installed.
  if (_wcsnicmp(font->lfFaceName, query->face, LF_FACESIZE) != 0) return 1;
  query->found = true;
  return 0;
}

bool FaceInstalled(const std::u16string& face) {
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  const std::wstring wide = Wide(face);
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  wide.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  const UniqueDC screen = UniqueDC::ForWindow(nullptr);
  if (!screen) return false;
  FaceQuery query{wanted.lfFaceName};
  EnumFontFamiliesExW(screen.get(), &wanted, MatchFace, reinterpret_cast<LPARAM>(&query), 0);
  return query.found;
}

// The face the system draws its message font with: the face the metrics
// name, or the installed face it stands in with when that one is missing
// (Wine names "MS Shell Dlg", a substitute name).
std::u16string MessageFace() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return {};
  const UniqueFont font(CreateFontIndirectW(&metrics.lfMessageFont));
  const UniqueDC screen = UniqueDC::ForWindow(nullptr);
  if (!font || !screen) return {};
  const SelectScope selected(screen.get(), font.get());
  wchar_t face[LF_FACESIZE] = {};
  const int length = GetTextFaceW(screen.get(), LF_FACESIZE, face);
  if (length <= 0) return {};
  return U16(std::wstring(face, wcsnlen(face, LF_FACESIZE)));
}

}  // namespace

SystemFonts MachineFonts() { return SystemFonts{FaceInstalled, MessageFace()}; }
