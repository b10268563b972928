/*
 * Checks where the Files service keeps data and cache, how it writes, lists and deletes, and that
 * it refuses paths leading out of those two folders. The fixture points the service at a temporary
 * folder, collects trace events as "kind details" strings and mutes the log on stderr. These
 * settings belong to the whole process, so the destructor puts them back for later tests. The
 * tests judge a call by its result, by the files on disk and by the traces it left.
 */
#include "platform/services/files.h"

#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/services/trace.h"
#include "temp_folder.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Names = std::vector<std::string>;

class FilesTest : public ::testing::Test {
 protected:
  FilesTest() {
    fs::create_directories(root / "outside");
    Files::set_data_dir(root / "run");
    data = Files::data_folder();
    // The listener captures this, so the destructor has to remove it before the fixture's members
    // go away.
    listener = Trace::add_listener(
        [this](const TraceEvent& e) { traced.push_back(e.kind + " " + e.details); });
    log::set_stderr(false);
  }
  ~FilesTest() override {
    log::set_stderr(true);
    Trace::remove_listener(listener);
    Files::use_default_folders();
  }

  // The default text serves tests in which only the file's existence matters.
  bool write(const std::string& path, std::string_view text = "x") {
    return Files::write_file(path,
                             {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  }
  // Keeps the order of its input, so the matchers also check the order in which list() returns
  // files.
  Names names_in(const Names& paths) {
    Names out;
    for (const auto& p : paths) out.push_back(fs::path(p).filename().string());
    return out;
  }

  // Declaration order matters: root is initialised from temp and must come after it.
  test::TempFolder temp{"files"};
  fs::path root = temp.path(), data;
  Names traced;
  int listener = 0;
};

TEST_F(FilesTest, DataDirHoldsTheDataAndItsCacheFolder) {
  EXPECT_EQ(data, root / "run");
  EXPECT_EQ(Files::cache_folder(), root / "run" / "cache");
}

TEST_F(FilesTest, WriteReplacesExistsAndDeleteFollow) {
  std::string shot = (data / "screenshot.png").string();
  EXPECT_FALSE(Files::exists(shot));
  ASSERT_TRUE(write(shot, "first"));
  ASSERT_TRUE(write(shot, "second"));
  EXPECT_EQ(test::read_file(shot), "second");
  EXPECT_TRUE(Files::exists(shot));
  EXPECT_TRUE(Files::exists("screenshot.png")) << "relative names are in the data folder";
  ASSERT_TRUE(write((Files::cache_folder() / "shared img.png").string()));
  EXPECT_TRUE(Files::delete_file(shot));
  EXPECT_FALSE(Files::exists(shot));
  EXPECT_FALSE(Files::delete_file(shot)) << "nothing left to delete";
  // The cache folder lies in the data folder and holds a file by now, yet the list is empty:
  // folders are left out and their contents are not searched.
  EXPECT_THAT(names_in(Files::list(data.string(), "*")), ElementsAre()) << "no part files left";
  // The failed second delete and the exists() calls leave no trace. Names are given relative to
  // the data folder, even for a file in the cache.
  EXPECT_THAT(traced,
              ElementsAre("file write \"screenshot.png\"", "file write \"screenshot.png\"",
                          "file write \"cache/shared img.png\"", "file delete \"screenshot.png\""));
}

struct ListCase {
  const char* pattern;
  Names expected;
};

TEST_F(FilesTest, ListMatchesNamesDirectlyInTheFolder) {
  for (const char* name : {"screenshot.png", "23-12-2026_12:00:00_screenshot.png", "a.png", "a.PNG",
                           "notes.txt", "png", "ab.png.bak", "sub/inner.png"})
    ASSERT_TRUE(write(name));
  // A folder whose name fits "*.png" must still be left out.
  fs::create_directories(data / "folder.png");
  // Expected names are in byte order: digits first, and "a.PNG" before "a.png". Matching is
  // case-sensitive and covers the whole name, so "?.png" finds only "a.png", and "?" finds nothing
  // because no file has a one-letter name. Patterns with a slash or ".." never reach another
  // folder.
  const ListCase cases[] = {
      {"*.png", {"23-12-2026_12:00:00_screenshot.png", "a.png", "screenshot.png"}},
      {"?.png", {"a.png"}},
      {"a.*", {"a.PNG", "a.png"}},
      {"*png*",
       {"23-12-2026_12:00:00_screenshot.png", "a.png", "ab.png.bak", "png", "screenshot.png"}},
      {"*_*_screenshot.png", {"23-12-2026_12:00:00_screenshot.png"}},
      {"notes.txt", {"notes.txt"}},
      {"?", {}},
      {"", {}},
      {"sub/*.png", {}},
      {"..", {}},
      {"..*", {}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.pattern);
    Names found = Files::list(data.string(), c.pattern);
    EXPECT_THAT(names_in(found), ElementsAreArray(c.expected));
    for (const auto& path : found) EXPECT_EQ(fs::path(path).parent_path(), data);
  }
  EXPECT_THAT(names_in(Files::list("sub", "*")), ElementsAre("inner.png"));
}

TEST_F(FilesTest, PathsOutsideBothFoldersAreRefused) {
  // The folder has to exist before a link can be made in it.
  fs::create_directories(data);
  // The link's own path lies inside the data folder and only its target is outside, so comparing
  // path text alone would let it through.
  fs::create_directory_symlink(root / "outside", data / "link");
  // A real file outside, so that the refused deletes and lists below have something they could
  // have touched.
  std::ofstream(root / "outside" / "keep.png") << "keep";
  const std::string refused[] = {
      "../outside/new.png",
      (root / "outside" / "new.png").string(),
      (data / ".." / "outside" / "new.png").string(),
      "link/new.png",
      "/etc/voltaryx-test.png",
      "",
  };
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(write(path));
    EXPECT_FALSE(Files::exists(path));
  }
  EXPECT_FALSE(Files::delete_file("../outside/keep.png"));
  EXPECT_FALSE(Files::delete_file("link/keep.png"));
  EXPECT_TRUE(Files::list((root / "outside").string(), "*").empty());
  EXPECT_TRUE(Files::list("link", "*").empty());
  EXPECT_TRUE(fs::exists(root / "outside" / "keep.png"));
  EXPECT_FALSE(fs::exists(root / "outside" / "new.png"));
  // Refused calls are not traced either.
  EXPECT_TRUE(traced.empty());
  EXPECT_TRUE(write("shots/../inside.png")) << "a way up that stays inside is fine";
}

TEST_F(FilesTest, DefaultFoldersFollowXdgThenHome) {
  // Saves one variable and restores it when the test ends, with nullopt meaning it was not set at
  // all. The value is copied because setenv may invalidate what getenv returned. These locals go
  // before the fixture does, so its use_default_folders() runs with the real environment again.
  struct Env {
    const char* name;
    std::optional<std::string> saved;
    explicit Env(const char* n) : name(n) {
      if (const char* v = getenv(n)) saved = v;
    }
    ~Env() { saved ? setenv(name, saved->c_str(), 1) : unsetenv(name); }
  } data_home("XDG_DATA_HOME"), cache_home("XDG_CACHE_HOME"), home("HOME");
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  setenv("XDG_CACHE_HOME", "relative/cache", 1);  // not absolute: ignored
  // Called again after each change to the environment, so that the folders are worked out anew.
  Files::use_default_folders();
  EXPECT_EQ(Files::data_folder(), fs::path("/xdg/data/voltaryx"));
  EXPECT_EQ(Files::cache_folder(), fs::path("/home/player/.cache/voltaryx"));
  unsetenv("XDG_DATA_HOME");
  Files::use_default_folders();
  EXPECT_EQ(Files::data_folder(), fs::path("/home/player/.local/share/voltaryx"));
  // Without HOME the account's home comes from the user database, never the temporary folder.
  unsetenv("HOME");
  Files::use_default_folders();
  // The account may have no entry or no absolute home; then there is no data folder and writes
  // fail.
  const passwd* account = getpwuid(getuid());
  if (account && account->pw_dir && fs::path(account->pw_dir).is_absolute()) {
    EXPECT_EQ(Files::data_folder(), fs::path(account->pw_dir) / ".local/share/voltaryx");
  } else {
    EXPECT_TRUE(Files::data_folder().empty());
    EXPECT_FALSE(Files::has_data_folder());
    EXPECT_FALSE(write("anything")) << "nowhere to write";
  }
  EXPECT_FALSE(Files::data_folder().string().starts_with(fs::temp_directory_path().string()))
      << Files::data_folder();
}

}  // namespace
}  // namespace vx
