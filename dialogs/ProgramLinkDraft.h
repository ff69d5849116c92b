// What the linked-programs dialog edits: a working copy of the links, in
// which Add and Remove act under the rules of settings/ProgramLinks.h (seven
// programs a profile, a program linked to one profile only, so that adding a
// program of another profile moves it). Nothing reaches the settings before
// CommitTo, which is what OK does; Cancel drops the copy.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "settings/MouseConfig.h"
#include "settings/ProgramLinks.h"

class ProgramLinkDraft {
 public:
  // The links of profile `profile` of `config`, copied.
  ProgramLinkDraft(const MouseConfig& config, int profile);

  // The profile's programs in entry order: the list's rows.
  const std::vector<ProgramLink>& Rows() const { return rows_; }
  // The selected row, -1 for none.
  int Selected() const { return selected_; }
  // Selects a row; a number that is no row selects none.
  void Select(int row);
  // Fewer than seven programs are linked to the profile.
  bool CanAdd() const;
  bool CanRemove() const { return selected_ >= 0; }

  // Links the program at `path` to the profile; its row (new, or the one
  // that already named the program) becomes the selected one.
  LinkOutcome Add(std::u16string_view path);
  // Unlinks the selected row's program; the row that takes its place, else
  // the new last row, is selected. False when no row is selected.
  bool RemoveSelected();

  // The links of every profile into `config`: this profile's as edited, and
  // another profile's without the programs that moved here. Nothing else of
  // `config` changes.
  void CommitTo(MouseConfig& config) const;

 private:
  void ReadRows();

  std::unique_ptr<MouseConfig> copy_;
  int profile_;
  std::vector<ProgramLink> rows_;
  int selected_ = -1;
};
