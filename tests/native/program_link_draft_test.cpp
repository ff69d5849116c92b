#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/ProgramLinkDraft.h"
#include "settings/SettingsFile.h"
#include "settings/Utf.h"

namespace {

std::u16string U(std::string_view utf8) { return Utf8ToUtf16(utf8); }

// Six profiles; each "profile:path" names a link in the next free entry.
std::unique_ptr<MouseConfig> Config(const std::vector<std::pair<int, std::string>>& links) {
  auto config = std::make_unique<MouseConfig>();
  ClearSettings(*config);
  config->header.totle = kMaxProfiles;
  ValidateSettings(*config);
  for (const auto& [profile, path] : links)
    EXPECT_EQ(LinkProgram(*config, profile, U(path)).result, LinkResult::kLinked) << path;
  return config;
}

// The names of the rows, in order.
std::vector<std::string> Names(const ProgramLinkDraft& draft) {
  std::vector<std::string> out;
  for (const ProgramLink& link : draft.Rows()) out.push_back(Utf16ToUtf8(link.name));
  return out;
}

std::vector<std::string> NamesIn(const MouseConfig& config, int profile) {
  std::vector<std::string> out;
  for (const ProgramLink& link : ProfileLinks(config.profiles[profile], profile))
    out.push_back(Utf16ToUtf8(link.name));
  return out;
}

bool SameBytes(const MouseConfig& a, const MouseConfig& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ProgramLinkDraft, EditsACopyUntilCommitted) {
  auto config = Config({{1, "C:\\Games\\game.exe"}, {2, "C:\\Windows\\notepad.exe"}});
  const auto before = std::make_unique<MouseConfig>(*config);
  ProgramLinkDraft draft(*config, 1);
  EXPECT_EQ(Names(draft), std::vector<std::string>{"game.exe"});

  EXPECT_EQ(draft.Add(u"D:\\Tools\\editor.exe").result, LinkResult::kLinked);
  const LinkOutcome moved = draft.Add(u"C:\\Windows\\NOTEPAD.EXE");
  EXPECT_EQ(moved.result, LinkResult::kLinked);
  EXPECT_EQ(moved.movedFrom, 2);
  draft.Select(0);
  EXPECT_TRUE(draft.RemoveSelected());
  EXPECT_EQ(Names(draft), (std::vector<std::string>{"editor.exe", "NOTEPAD.EXE"}));
  // Dropping the draft (Cancel) leaves the settings as they were.
  EXPECT_TRUE(SameBytes(*config, *before));

  draft.CommitTo(*config);
  EXPECT_EQ(NamesIn(*config, 1), (std::vector<std::string>{"editor.exe", "NOTEPAD.EXE"}));
  EXPECT_EQ(NamesIn(*config, 2), std::vector<std::string>{}) << "the moved program left";
  EXPECT_EQ(FindLinkedProfile(AllProgramLinks(*config), u"notepad.exe"), 1);
}

TEST(ProgramLinkDraft, CommitChangesOnlyTheLinks) {
  auto config = Config({{0, "C:\\a.exe"}});
  ProgramLinkDraft draft(*config, 0);
  draft.Add(u"C:\\b.exe");
  // What changed elsewhere while the dialog was open stays.
  SetFixedText(config->profiles[0].name, u"Renamed");
  config->profiles[3].dpiCur = 5;
  auto expected = std::make_unique<MouseConfig>(*config);
  ASSERT_EQ(LinkProgram(*expected, 0, u"C:\\b.exe").result, LinkResult::kLinked);
  draft.CommitTo(*config);
  EXPECT_TRUE(SameBytes(*config, *expected));
}

TEST(ProgramLinkDraft, SevenProgramsAtMost) {
  std::vector<std::pair<int, std::string>> seven;
  for (int i = 0; i < kLinksPerProfile; ++i)
    seven.push_back({4, "C:\\Tools\\tool" + std::to_string(i) + ".exe"});
  auto config = Config(seven);
  ProgramLinkDraft draft(*config, 4);
  EXPECT_EQ(draft.Rows().size(), 7u);
  EXPECT_FALSE(draft.CanAdd());
  draft.Select(2);
  EXPECT_EQ(draft.Add(u"C:\\Games\\eighth.exe").result, LinkResult::kProfileFull);
  EXPECT_EQ(draft.Rows().size(), 7u);
  EXPECT_EQ(draft.Selected(), 2) << "a refused add keeps the selection";
  // A program the profile has is no eighth link: its row is selected.
  EXPECT_EQ(draft.Add(u"E:\\Other\\TOOL5.exe").result, LinkResult::kAlreadyLinked);
  EXPECT_EQ(draft.Selected(), 5);
  EXPECT_EQ(Utf16ToUtf8(draft.Rows()[5].path), "E:\\Other\\TOOL5.exe");

  EXPECT_TRUE(draft.RemoveSelected());
  EXPECT_TRUE(draft.CanAdd());
  // The freed entry is taken again, so the new program shows in its place.
  EXPECT_EQ(draft.Add(u"C:\\Games\\eighth.exe").entry, 5);
  EXPECT_EQ(Names(draft)[5], "eighth.exe");
  EXPECT_EQ(draft.Selected(), 5);
  EXPECT_FALSE(draft.CanAdd());
}

TEST(ProgramLinkDraft, RemovingMovesTheSelection) {
  struct Case {
    const char* what;
    int rows;
    int selected;
    std::vector<std::string> left;
    int selectedAfter;
  } cases[] = {
      {"a middle row: the next one takes its place", 3, 1, {"p0.exe", "p2.exe"}, 1},
      {"the last row: the one before it", 3, 2, {"p0.exe", "p1.exe"}, 1},
      {"the only row: none", 1, 0, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<int, std::string>> links;
    for (int i = 0; i < c.rows; ++i) links.push_back({0, "C:\\p" + std::to_string(i) + ".exe"});
    auto config = Config(links);
    ProgramLinkDraft draft(*config, 0);
    draft.Select(c.selected);
    EXPECT_TRUE(draft.RemoveSelected());
    EXPECT_EQ(Names(draft), c.left);
    EXPECT_EQ(draft.Selected(), c.selectedAfter);
  }
}

TEST(ProgramLinkDraft, NothingToRemoveWithoutASelection) {
  auto config = Config({{0, "C:\\a.exe"}});
  ProgramLinkDraft draft(*config, 0);
  for (int row : {-1, 1, 7}) {
    draft.Select(row);
    EXPECT_EQ(draft.Selected(), -1) << row;
    EXPECT_FALSE(draft.CanRemove());
    EXPECT_FALSE(draft.RemoveSelected());
  }
  EXPECT_EQ(Names(draft), std::vector<std::string>{"a.exe"});
}

TEST(ProgramLinkDraft, AProfileNotInUseHasNoRowsAndTakesNoLinks) {
  auto config = Config({});
  config->header.totle = 2;
  ProgramLinkDraft draft(*config, 3);
  EXPECT_TRUE(draft.Rows().empty());
  EXPECT_EQ(draft.Add(u"C:\\a.exe").result, LinkResult::kNoSuchProfile);
  EXPECT_EQ(draft.Selected(), -1);
  // A path that names no program changes nothing either.
  ProgramLinkDraft own(*config, 1);
  EXPECT_EQ(own.Add(u"C:\\Games\\").result, LinkResult::kNoProgramName);
  EXPECT_TRUE(own.Rows().empty());
}

}  // namespace
