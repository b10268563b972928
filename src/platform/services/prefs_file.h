#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vx::prefs_file {

struct DbCloser {
  void operator()(sqlite3* db) const;
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const;
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// BLOB keys: any bytes, compared exactly (TEXT with an embedded NUL has undefined comparisons).
inline constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "value) WITHOUT ROWID";

// SQLite keeps a hot journal or WAL beside the file; they belong to it and travel with it.
inline constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

enum class Verdict {
  Absent,      // nothing there yet
  Ours,        // our table and nothing else, or an empty database
  Damaged,     // not a database, or one that fails its integrity check
  Foreign,     // a sound database of some other program
  Busy,        // another process held it locked until the deadline
  Unreadable,  // cannot be read at all (permissions, a folder in its place, I/O errors)
};

struct Check {
  Verdict verdict = Verdict::Absent;
  std::string reason;
};

using Deadline = std::chrono::steady_clock::time_point;

// Judges the file found at the store's place without writing to it or to its companions, and
// without creating any: a file that is then moved aside is the file that was found. A lock held
// by another process is waited for until `deadline`. Must not run while this process has the
// file open through SQLite (closing a descriptor would drop that connection's locks).
Check check(const std::filesystem::path& file, Deadline deadline);

// A journal beside the file that SQLite would throw away on opening it: present, not empty, and
// without a valid journal header. Its size, or nullopt when there is none or it is sound.
std::optional<std::uintmax_t> unusable_journal(const std::filesystem::path& file);

// Renames the file and each of its companions to an unused "<name>.corrupt-<time>[-N]"; nothing
// is ever deleted or overwritten. Nullopt, and the reason in `failure`, when it cannot.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file,
                                                std::string& failure);

// A "file:" URI for sqlite3_open_v2 with SQLITE_OPEN_URI; `query` is "mode=ro&immutable=1"...
std::string uri(const std::filesystem::path& file, std::string_view query);

std::filesystem::path with_suffix(std::filesystem::path path, const char* suffix);

}  // namespace vx::prefs_file
