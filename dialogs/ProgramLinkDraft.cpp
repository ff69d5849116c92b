#include "dialogs/ProgramLinkDraft.h"

#include <algorithm>
#include <cstring>

ProgramLinkDraft::ProgramLinkDraft(const MouseConfig& config, int profile)
    : copy_(std::make_unique<MouseConfig>(config)), profile_(profile) {
  ReadRows();
}

void ProgramLinkDraft::ReadRows() {
  rows_.clear();
  if (profile_ < 0 || profile_ >= std::clamp(copy_->header.totle, 0, kMaxProfiles)) return;
  rows_ = ProfileLinks(copy_->profiles[profile_], profile_);
}

void ProgramLinkDraft::Select(int row) {
  selected_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
}

bool ProgramLinkDraft::CanAdd() const { return static_cast<int>(rows_.size()) < kLinksPerProfile; }

LinkOutcome ProgramLinkDraft::Add(std::u16string_view path) {
  const LinkOutcome outcome = LinkProgram(*copy_, profile_, path);
  if (outcome.entry < 0) return outcome;
  ReadRows();
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
    if (rows_[row].entry == outcome.entry) selected_ = row;
  return outcome;
}

bool ProgramLinkDraft::RemoveSelected() {
  if (selected_ < 0) return false;
  UnlinkEntry(copy_->profiles[profile_], rows_[selected_].entry);
  ReadRows();
  Select(std::min(selected_, static_cast<int>(rows_.size()) - 1));
  return true;
}

void ProgramLinkDraft::CommitTo(MouseConfig& config) const {
  for (int i = 0; i < kMaxProfiles; ++i) {
    std::memcpy(config.profiles[i].exePath, copy_->profiles[i].exePath,
                sizeof config.profiles[i].exePath);
    std::memcpy(config.profiles[i].exeName, copy_->profiles[i].exeName,
                sizeof config.profiles[i].exeName);
  }
}
