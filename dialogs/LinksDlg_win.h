// The programs linked to one profile: the list of their file names (the
// selected one's full path below it), Add through the system's open dialog,
// Remove, OK and Cancel. The working copy and its rules are ProgramLinkDraft's;
// the opener commits it to the settings in memory after IDOK, so that Cancel
// and the close button change nothing.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "controls/BitmapBtn_win.h"
#include "controls/ListBoxEx_win.h"
#include "dialogs/DialogSkin_win.h"
#include "dialogs/ProgramLinkDraft.h"

class CLinksDlg : public CSkinDialog {
 public:
  CLinksDlg(CWnd* owner, const MouseConfig& config, int profile);
  ~CLinksDlg() override;

  // Asks the user for a program over `owner`: its full path, empty when cancelled.
  std::function<std::wstring(HWND owner)> chooseProgram;

  const ProgramLinkDraft& draft() const { return draft_; }

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void BuildFromSkin() override;
  void PaintContent(HDC dc) override;

 private:
  // The list, its selection, the buttons' states and the path line from the draft.
  void ShowRows();
  void ShowSelection();
  void AddProgram();
  void RemoveProgram();

  ProgramLinkDraft draft_;
  CListBoxEx list_;
  CBitmapBtn close_, ok_, cancel_, add_, remove_;
  RECT pathRect_{};
  std::wstring selectedPath_;
};
