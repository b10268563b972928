/*
 * Judges whether an SQLite file can serve as the preferences store, and moves a file aside
 * together with its journals. check() looks at the raw header, then repeats attempt() until there
 * is a verdict or the deadline passes. attempt() chooses between opening the file read-only and
 * opening a private copy, by the journals beside it and the locks on it; inspect() then tests
 * integrity and compares the schema. Outcomes other than Done carry no verdict and only ask for
 * another try.
 */
#include "platform/services/prefs_file.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace vx::prefs_file {
namespace fs = std::filesystem;
namespace {

bool taken(const fs::path& path) {
  std::error_code ec;
  // Looks at the link and not its target, so a dangling link still counts as occupying the name.
  return fs::exists(fs::symlink_status(path, ec));
}

// A journal SQLite could replay; a folder in its place only stops writing.
bool journal_at(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// SQLite keeps the statement as written, less its "IF NOT EXISTS".
const std::string& stored_schema() {
  // The clause must occur in kSchema, or erase() throws. inspect() compares this text exactly, so
  // even a change of spacing in kSchema makes existing stores Foreign.
  static const std::string text = [] {
    std::string s = kSchema;
    const std::string clause = "IF NOT EXISTS ";
    s.erase(s.find(clause), clause.size());
    return s;
  }();
  return text;
}

// Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY.
bool is_busy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

bool means_damage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

enum class Outcome { Done, Busy, HotJournal };

Outcome failed(sqlite3* db, int rc, Check& out) {
  if (is_busy(rc)) return Outcome::Busy;
  // A read-only connection met a journal that must be rolled back first. That says nothing about
  // damage, so no verdict is set.
  if (sqlite3_extended_errcode(db) == SQLITE_READONLY_ROLLBACK) return Outcome::HotJournal;
  out = {means_damage(rc) ? Verdict::Damaged : Verdict::Unreadable, sqlite3_errmsg(db)};
  return Outcome::Done;
}

// Integrity first, then whose tables these are.
Outcome inspect(sqlite3* db, Check& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
  Stmt check(raw);
  if (rc == SQLITE_OK) rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW) return failed(db, rc, out);
  const unsigned char* verdict = sqlite3_column_text(raw, 0);
  const std::string text = verdict ? reinterpret_cast<const char*>(verdict) : "";
  if (text != "ok") {
    out = {Verdict::Damaged, "integrity check failed: " + text};
    return Outcome::Done;
  }
  // Ends the first statement's read before the next is prepared.
  check.reset();

  rc = sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema", -1, &raw, nullptr);
  Stmt schema(raw);
  if (rc != SQLITE_OK) return failed(db, rc, out);
  std::string others;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    auto column = [raw](int i) {
      const unsigned char* t = sqlite3_column_text(raw, i);
      return std::string(t ? reinterpret_cast<const char*>(t) : "");
    };
    // Anything but the exact prefs table is listed, so one extra table makes the file Foreign. A
    // database with an empty schema lists nothing and counts as Ours.
    if (column(0) == "table" && column(1) == "prefs" && column(2) == stored_schema()) continue;
    others += (others.empty() ? "" : ", ") + column(0) + " " + column(1);
  }
  // The loop stops at any code that is not a row; without this test a read cut short would pass
  // for a complete schema.
  if (rc != SQLITE_DONE) return failed(db, rc, out);
  out = others.empty() ? Check{Verdict::Ours, ""}
                       : Check{Verdict::Foreign, "not a preferences store (" + others + ")"};
  return Outcome::Done;
}

Outcome open_and_inspect(const std::string& name, int flags, Check& out) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  // SQLite usually hands out a handle even when opening fails, so it is owned before the test;
  // failed() still reads the error from it.
  Db db(raw);
  if (rc != SQLITE_OK) return failed(raw, rc, out);
  // Nothing is checkpointed or deleted when the check closes.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(raw, 100);
  return inspect(raw, out);
}

// Any lock of another process on SQLite's lock bytes of the file.
bool locked_elsewhere(const fs::path& file) {
  // Closing any descriptor of a file drops all POSIX locks this process has on it, so this must
  // not run while the process has its own connection to the file.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock lock {};
  // A write lock conflicts with shared and exclusive locks alike, so asking for one finds both.
  // F_GETLK takes nothing; it sets l_type to F_UNLCK when no lock is in the way.
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0x40000000;  // SQLite's pending byte, then the reserved and shared bytes
  lock.l_len = 512;
  const bool held = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

// A private copy of the file and its journals takes the replay instead of the file itself.
Outcome inspect_copy(const fs::path& file, Check& out) {
  std::string pattern = (fs::temp_directory_path() / "vx-prefs-check-XXXXXX").string();
  // mkdtemp writes the chosen name into the string and makes a folder for this user alone. Without
  // one, the file is read as immutable, which leaves its journals out of account.
  if (!mkdtemp(pattern.data())) {
    return open_and_inspect(uri(file, "mode=ro&immutable=1"),
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, out);
  }
  const fs::path folder = pattern;
  const fs::path copy = folder / "check.db";
  std::error_code ec;
  fs::copy_file(file, copy, ec);
  // The journals must carry the copy's name, or SQLite would not find them and would judge the
  // file without their changes.
  for (const char* companion : {"-wal", "-journal"}) {
    if (!ec && journal_at(with_suffix(file, companion)))
      fs::copy_file(with_suffix(file, companion), with_suffix(copy, companion), ec);
  }
  Outcome outcome = Outcome::Done;
  if (ec) {
    out = {Verdict::Unreadable, "cannot copy it for a check: " + ec.message()};
  } else {
    outcome = open_and_inspect(copy.string(), SQLITE_OPEN_READWRITE, out);
  }
  fs::remove_all(folder, ec);
  return outcome;
}

Outcome attempt(const fs::path& file, bool wal_mode, Check& out) {
  const bool journals = taken(with_suffix(file, "-wal")) || taken(with_suffix(file, "-journal"));
  if (!journals) {
    // Even a read-only connection creates the WAL and its index beside a WAL-mode file.
    return open_and_inspect(uri(file, wal_mode ? "mode=ro&immutable=1" : "mode=ro"),
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, out);
  }
  // Journals that no live connection owns would be replayed, or their index rebuilt, by the
  // first reader; those of a live one are its own and change under it anyway.
  if (!locked_elsewhere(file)) return inspect_copy(file, out);
  const Outcome outcome =
      open_and_inspect(uri(file, "mode=ro"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, out);
  // The journal's owner is alive and may be in the middle of a commit, so this is a reason to
  // wait. If the owner goes and leaves the journal, the next attempt works on a copy.
  return outcome == Outcome::HotJournal ? Outcome::Busy : outcome;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The companions' names must be free as well, since move_aside() renames onto them and a rename
// silently replaces a file.
bool free_name(const fs::path& target) {
  if (taken(target)) return false;
  for (const char* companion : kCompanions) {
    if (taken(with_suffix(target, companion))) return false;
  }
  return true;
}

}  // namespace

void DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void StmtFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

fs::path with_suffix(fs::path path, const char* suffix) {
  path += suffix;
  return path;
}

std::string uri(const fs::path& file, std::string_view query) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file:";
  // Bytes outside the plain set are escaped, as a '?' in a folder name would start the query: it
  // is 0x3F and becomes "%3F". The unsigned type keeps bytes above 127 valid for isalnum and the
  // table index.
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out + "?" + std::string(query);
}

Check check(const fs::path& file, Deadline deadline) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // A failed lookup lands here too, so the error code separates a file that is missing from one
  // that cannot be reached.
  if (!fs::exists(status)) {
    if (ec && ec != std::errc::no_such_file_or_directory)
      return {Verdict::Unreadable, ec.message()};
    return {Verdict::Absent, ""};
  }
  if (!fs::is_regular_file(status)) return {Verdict::Unreadable, "not a file"};

  unsigned char header[100] = {};
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {Verdict::Unreadable, std::strerror(errno)};
  const ssize_t got = ::read(fd, header, sizeof header);
  ::close(fd);
  if (got < 0) return {Verdict::Unreadable, std::strerror(errno)};
  // SQLite makes a new database of an empty file.
  if (got == 0) return {Verdict::Ours, ""};
  if (got < static_cast<ssize_t>(sizeof header) ||
      std::memcmp(header, "SQLite format 3", 16) != 0) {
    return {Verdict::Damaged, "not an SQLite database"};
  }
  // Bytes 18 and 19 are the header's write and read versions; 2 means WAL.
  const bool wal_mode = header[18] == 2 || header[19] == 2;

  Check out;
  // The first attempt is made even when the deadline has already passed, and the wait is logged
  // once.
  for (bool told = false;; told = true) {
    const Outcome outcome = attempt(file, wal_mode, out);
    if (outcome == Outcome::Done) return out;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return {Verdict::Busy, "held locked by another process"};
    if (!told) {
      const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
      log::info("prefs: '" + file.string() + "' is locked by another process; waiting up to " +
                std::to_string(wait.count()) + " ms");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

namespace {

std::uint32_t big_endian(const unsigned char* p) {
  // Each byte is widened before its shift, as a byte of 128 or more shifted by 24 would overflow
  // an int. The bytes 00 2D E2 18 give 3007000.
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// SQLite's WAL header: magic, format 3007000, a page size, and a checksum of its first 24
// bytes in the byte order the magic names.
bool wal_header_sound(const unsigned char* h) {
  const std::uint32_t magic = big_endian(h);
  if ((magic & ~1u) != 0x377f0682u || big_endian(h + 4) != 3007000u) return false;
  const std::uint32_t page = big_endian(h + 8);
  // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 5000 & 4999 is
  // not.
  if (page < 512 || page > 65536 || (page & (page - 1)) != 0) return false;
  const bool big = magic & 1u;
  std::uint32_t s1 = 0, s2 = 0;
  for (int i = 0; i < 24; i += 8) {
    auto word = [&](int at) {
      const unsigned char* p = h + at;
      return big ? big_endian(p)
                 : std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 |
                       std::uint32_t{p[1]} << 8 | p[0];
    };
    // Each sum feeds the other, so the order of these two lines matters; overflow wraps at 32
    // bits, as the checksum requires.
    s1 += word(i) + s2;
    s2 += word(i + 4) + s1;
  }
  return s1 == big_endian(h + 24) && s2 == big_endian(h + 28);
}

}  // namespace

// Gives the size of a WAL whose header is cut short or wrong. A WAL that is missing, empty or
// cannot be opened gives none, as does a sound one.
std::optional<std::uintmax_t> unusable_journal(const fs::path& file) {
  const fs::path wal = with_suffix(file, "-wal");
  std::error_code ec;
  if (!fs::is_regular_file(wal, ec)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(wal, ec);
  if (ec || size == 0) return std::nullopt;
  unsigned char header[32] = {};
  int fd = ::open(wal.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  const ssize_t got = ::read(fd, header, sizeof header);
  ::close(fd);
  if (got == static_cast<ssize_t>(sizeof header) && wal_header_sound(header)) return std::nullopt;
  return size;
}

std::optional<fs::path> move_aside(const fs::path& file, std::string& failure) {
  const std::string base = file.string() + ".corrupt-" + timestamp();
  fs::path target = base;
  // A taken name gets "-1", then "-2" and so on; the limit keeps the search from running on
  // without end.
  for (int n = 1; !free_name(target); ++n) {
    if (n > 1000) {
      failure = "no free name beside it";
      return std::nullopt;
    }
    target = base + "-" + std::to_string(n);
  }
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) {
    failure = ec.message();
    return std::nullopt;
  }
  for (const char* companion : kCompanions) {
    fs::path from = with_suffix(file, companion);
    if (!taken(from)) continue;
    fs::rename(from, with_suffix(target, companion), ec);
    // A journal left under the old name could be taken for that of a new database there, so the
    // move counts as failed although the main file has already gone to the target.
    if (ec) {
      failure =
          "moved to '" + target.string() + "' but its " + companion + " stays: " + ec.message();
      return std::nullopt;
    }
  }
  return target;
}

}  // namespace vx::prefs_file
