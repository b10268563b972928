#include "platform/services/prefs_store.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/services/prefs_file.h"

namespace vx {
namespace fs = std::filesystem;
namespace {

using prefs_file::Verdict;
using Clock = std::chrono::steady_clock;

// Long enough to ride out another process's checkpoint, short enough not to freeze a frame
// for good if that process hangs.
constexpr int kBusyTimeoutMs = 2000;
// Once the file has refused a change, later tries must not freeze the game each time.
constexpr int kRetryBusyTimeoutMs = 50;
constexpr int kIntKind = 1;
constexpr int kFloatKind = 2;

using prefs_file::Db;
using prefs_file::Stmt;

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

int clamped(std::int64_t v) { return static_cast<int>(std::clamp(v, kIntMin, kIntMax)); }

// A value as the game sees it, stored or waiting for the file.
struct Entry {
  // Kept: no value of the session's own, only what is added to the stored one.
  enum class Kind { Int, Float, Deleted, Kept };
  Kind kind = Kind::Deleted;
  int int_value = 0;
  float float_value = 0;
  // Made while nothing of the file could be read, so computed without what it holds: it fills
  // a key the file lacks and never replaces a stored value.
  bool blind = false;
  // Counters change by what the session added, applied to whatever the file holds when it is
  // written, so that a late file or another copy's writes lose nothing. `fallback` stands in for
  // a key that ends up without an int.
  bool adds = false;
  std::int64_t added = 0;
  int fallback = 0;
};

// What a key reads as once the session's adds are applied to `base`.
std::optional<Entry> with_adds(std::optional<Entry> base, const Entry& e) {
  if (!e.adds) return base;
  const std::int64_t start = base && base->kind == Entry::Kind::Int ? base->int_value : e.fallback;
  return Entry{Entry::Kind::Int, clamped(start + e.added), 0.0f};
}

struct Failure {
  int code;  // extended result code
  std::string detail;
  int os_error = 0;  // errno of the system call that failed, when there was one
};

Failure failure_of(sqlite3* db) {
  return {sqlite3_extended_errcode(db), sqlite3_errmsg(db), sqlite3_system_errno(db)};
}

// Whether the file system refuses writes to `path` outright (a read-only mount, permissions); a
// path that is not there is not refused for that.
bool write_refused(const fs::path& path) {
  if (::access(path.c_str(), W_OK) == 0) return false;
  return errno == EROFS || errno == EACCES || errno == EPERM;
}

bool is_busy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// The real cause, in the player's words: the folder before the file, since a read-only folder
// stops the journal even beside a writable file.
std::string player_reason(const Failure& f, const fs::path& file) {
  const int primary = f.code & 0xff;
  if (primary == SQLITE_FULL || f.os_error == ENOSPC || f.os_error == EDQUOT)
    return "THE DISK IS FULL";
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
    return "THE SAVE FILE IS IN USE BY ANOTHER PROGRAM";
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return "THE SAVE FILE IS DAMAGED";
  const bool refused = primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN ||
                       primary == SQLITE_PERM || primary == SQLITE_AUTH || f.os_error == EROFS ||
                       f.os_error == EACCES || f.os_error == EPERM;
  if (!refused) return "THE SAVE FILE CANNOT BE WRITTEN";
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (write_refused(folder)) return "THE SAVE FOLDER IS READ-ONLY";
  if (write_refused(file) || primary == SQLITE_READONLY) return "THE SAVE FILE IS READ-ONLY";
  return "THE SAVE FOLDER CANNOT BE WRITTEN";
}

// These leave the connection unable to write for good; a new one is made on the next try.
bool connection_spent(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR;
}

void bind_key(sqlite3_stmt* stmt, std::string_view key) {
  // A null pointer would bind NULL instead of an empty key.
  const char* bytes = key.empty() ? "" : key.data();
  sqlite3_bind_blob64(stmt, 1, bytes, key.size(), SQLITE_STATIC);
}

std::string describe(std::string_view key) { return "'" + std::string(key) + "'"; }

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// First column of the first row, for pragmas that answer with text.
int query_text(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Stmt stmt(raw);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(raw);
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(raw, 0);
    out = text ? reinterpret_cast<const char*>(text) : "";
    return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int prepare(sqlite3* db, const char* sql, Stmt& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return rc;
}

// SQLite syncs what is in its files but not the folder entry of a file it has just created,
// which a power cut could take with it.
bool sync_folder_of(const fs::path& file) {
  fs::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// SQLite stores a NaN as NULL; a double too large for a float (only another program writes one)
// reads as an infinity rather than an undefined conversion.
float stored_float(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  const double d = sqlite3_column_double(row, 1);
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (std::abs(d) > std::numeric_limits<float>::max()) return d > 0 ? kInfinity : -kInfinity;
  return static_cast<float>(d);
}

bool taken(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Files held by stores of this process. A file one of them holds is not checked again: the
// check's own descriptors, once closed, would drop that connection's locks.
class OpenFiles {
 public:
  static std::string key(const fs::path& file) {
    std::error_code ec;
    fs::path full = fs::weakly_canonical(file, ec);
    return (ec ? file : full).string();
  }
  // True when another store holds it already.
  static bool add(const std::string& key) {
    std::lock_guard lock(mutex());
    return files()[key]++ > 0;
  }
  static void remove(const std::string& key) {
    std::lock_guard lock(mutex());
    if (--files()[key] <= 0) files().erase(key);
  }

 private:
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static std::map<std::string, int>& files() {
    static std::map<std::string, int> f;
    return f;
  }
};

struct Connection {
  Db db;  // first, so that it is closed after the statements are finalized
  Stmt get;
  Stmt put;
  Stmt put_new;
  Stmt add;
  Stmt remove;
  Stmt clear;
  bool writer = false;
  bool wal = false;

  void close() {
    get.reset();
    put.reset();
    put_new.reset();
    add.reset();
    remove.reset();
    clear.reset();
    db.reset();
    writer = false;
    wal = false;
  }
};

std::optional<Failure> connect_writer(Connection& c, const fs::path& file,
                                      const std::string& name) {
  c.close();
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Even a failed open hands back a handle to close.
  c.db.reset(raw);
  auto failed = [&](int code) {
    Failure f = raw ? failure_of(raw) : Failure{code, "no memory"};
    c.close();
    return f;
  };
  if (rc != SQLITE_OK) return failed(rc);
  if (sqlite3_db_readonly(raw, "main") == 1) {
    c.close();
    return Failure{SQLITE_READONLY, "the file is read-only"};
  }
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  std::string mode;
  if (rc = query_text(raw, "PRAGMA journal_mode=WAL", mode); rc != SQLITE_OK) return failed(rc);
  c.wal = mode == "wal";
  if (!c.wal) {
    log::warning("prefs: " + name + " cannot use a WAL journal (" + mode +
                 "); every write is synced");
  }
  // With WAL, NORMAL commits reach the OS on every write and the disk only at checkpoints;
  // without it, only FULL keeps a commit through a crash.
  if (rc = exec(raw, c.wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
      rc != SQLITE_OK) {
    return failed(rc);
  }
  if (rc = exec(raw, prefs_file::kSchema); rc != SQLITE_OK) return failed(rc);
  const std::pair<const char*, Stmt*> statements[] = {
      {"SELECT kind, value FROM prefs WHERE key = ?1", &c.get},
      {"INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) DO UPDATE "
       "SET kind = excluded.kind, value = excluded.value",
       &c.put},
      {"INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) DO NOTHING",
       &c.put_new},
      // An increment inside the statement: another copy's write between a read and this one
      // is not overwritten.
      {"INSERT INTO prefs (key, kind, value) VALUES (?1, 1, max(-2147483648, min(2147483647, "
       "?2 + ?3))) ON CONFLICT (key) DO UPDATE SET kind = 1, value = max(-2147483648, "
       "min(2147483647, (CASE WHEN kind = 1 AND typeof(value) = 'integer' THEN value ELSE ?2 "
       "END) + ?3))",
       &c.add},
      {"DELETE FROM prefs WHERE key = ?1", &c.remove},
      {"DELETE FROM prefs", &c.clear},
  };
  for (const auto& [sql, stmt] : statements) {
    if (rc = prepare(raw, sql, *stmt); rc != SQLITE_OK) return failed(rc);
  }
  c.writer = true;
  return std::nullopt;
}

// A connection that only reads what the file holds, without creating anything beside it when
// it can help it. True when the stored values can be read (an empty database has none).
bool connect_reader(Connection& c, const fs::path& file) {
  c.close();
  const bool journals = taken(prefs_file::with_suffix(file, "-wal")) ||
                        taken(prefs_file::with_suffix(file, "-journal"));
  for (const char* query : {journals ? "mode=ro" : "mode=ro&immutable=1", "mode=ro&immutable=1"}) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(prefs_file::uri(file, query).c_str(), &raw,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    c.db.reset(raw);
    if (rc != SQLITE_OK) {
      c.close();
      continue;
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(raw, 100);
    rc = prepare(raw, "SELECT kind, value FROM prefs WHERE key = ?1", c.get);
    if (rc == SQLITE_OK) return true;
    std::string tables;
    if (query_text(raw, "SELECT count(*) FROM sqlite_schema", tables) == SQLITE_OK &&
        tables == "0") {
      c.close();
      return true;
    }
    c.close();
  }
  return false;
}

}  // namespace

struct PrefsStore::State {
  fs::path file;
  std::string name;
  std::string open_key;
  bool shared = false;  // another store of this process held the file first
  Connection db;
  bool baseline_known = false;  // what the file holds can be read (or there is no file)
  bool needs_check = false;     // never judged: locked or unreadable so far
  std::map<std::string, Entry, std::less<>> pending;
  bool pending_clear = false;
  std::string unsaved;
  std::string notice;
  bool noticed = false;
  bool notice_due = false;
  bool folder_synced = false;
  bool no_file = false;  // nowhere to save: every change stays in memory

  void log_failure(std::string_view action, std::string_view key) const {
    std::string what(action);
    if (key.data()) what += " " + describe(key);
    log::error("prefs: cannot " + what + " in " + name + ": " + sqlite3_errmsg(db.db.get()));
  }

  std::optional<Entry> stored(std::string_view key) const {
    sqlite3_stmt* stmt = db.get.get();
    if (!stmt) return std::nullopt;
    bind_key(stmt, key);
    std::optional<Entry> found;
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const int kind = sqlite3_column_int(stmt, 0);
      if (kind == kIntKind) {
        found = Entry{Entry::Kind::Int, sqlite3_column_int(stmt, 1), 0.0f};
      } else if (kind == kFloatKind) {
        found = Entry{Entry::Kind::Float, 0, stored_float(stmt)};
      }
    } else if (rc != SQLITE_DONE) {
      log_failure("read", key);
    }
    sqlite3_reset(stmt);
    return found;
  }

  std::optional<Entry> base_of(std::string_view key, const Entry& e) const {
    const bool file_counts = !pending_clear && (e.blind || e.kind == Entry::Kind::Kept);
    if (file_counts)
      if (std::optional<Entry> kept = stored(key)) return kept;
    if (e.kind == Entry::Kind::Deleted || e.kind == Entry::Kind::Kept) return std::nullopt;
    Entry own = e;
    own.adds = false;
    return own;
  }

  std::optional<Entry> lookup(std::string_view key) const {
    auto it = pending.find(key);
    if (it != pending.end()) return with_adds(base_of(key, it->second), it->second);
    if (pending_clear) return std::nullopt;
    return stored(key);
  }

  void change(std::string_view key, Entry e) {
    e.blind = !baseline_known;
    auto it = pending.find(key);
    // Without the stored values a delete can only take back this session's own change.
    if (e.blind && e.kind == Entry::Kind::Deleted) {
      if (it != pending.end()) pending.erase(it);
    } else if (e.blind && it != pending.end() && it->second.adds) {
      // A value made without the stored one does not take back what the session earned.
      e.adds = true;
      e.added = it->second.added;
      e.fallback = it->second.fallback;
      it->second = e;
    } else {
      pending.insert_or_assign(std::string(key), e);
    }
    flush();
  }

  void add(std::string_view key, int delta, int fallback) {
    auto it = pending.find(key);
    if (it == pending.end()) {
      Entry e{Entry::Kind::Kept};
      e.blind = !baseline_known;
      e.fallback = fallback;
      it = pending.emplace(std::string(key), e).first;
    }
    Entry& e = it->second;
    if (!e.blind && e.kind != Entry::Kind::Kept) {
      // The session's own value is known: the add folds into it.
      Entry step;
      step.adds = true;
      step.added = delta;
      step.fallback = fallback;
      e = *with_adds(base_of(key, e), step);
    } else {
      if (!e.adds) e.fallback = fallback;
      e.adds = true;
      e.added = std::clamp(e.added + delta, 2 * kIntMin, 2 * kIntMax);
    }
    flush();
  }

  std::size_t waiting() const { return pending.size() + (pending_clear ? 1 : 0); }

  std::vector<std::string> keys() const {
    std::set<std::string, std::less<>> out;
    sqlite3_stmt* raw = nullptr;
    if (!pending_clear && db.db &&
        sqlite3_prepare_v2(db.db.get(), "SELECT key FROM prefs", -1, &raw, nullptr) == SQLITE_OK) {
      const Stmt stmt(raw);
      while (sqlite3_step(raw) == SQLITE_ROW) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(raw, 0));
        const int size = sqlite3_column_bytes(raw, 0);
        out.insert(bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string());
      }
    }
    for (const auto& [key, entry] : pending)
      if (lookup(key))
        out.insert(key);
      else if (auto it = out.find(key); it != out.end())
        out.erase(it);
    return {out.begin(), out.end()};
  }

  void note_failure(const Failure& f) {
    const std::string reason = player_reason(f, file);
    if (reason != unsaved) {
      log::error("prefs: cannot write " + name + ": " + f.detail +
                 "; changes are kept in memory until it takes them (" + std::to_string(waiting()) +
                 " now)");
    }
    unsaved = reason;
    if (!noticed) {
      noticed = true;
      notice_due = true;
      notice = "PROGRESS CANNOT BE SAVED: " + reason;
      log::warning(notice);
    }
  }

  void note_written(std::size_t count) {
    if (unsaved.empty()) return;
    unsaved.clear();
    log::info("prefs: " + name + " takes writes again; " + std::to_string(count) +
              " waiting change(s) stored");
  }

  bool set_aside(const prefs_file::Check& c) {
    const std::string what =
        c.verdict == Verdict::Damaged ? "is damaged" : "belongs to another program";
    std::string failure;
    std::optional<fs::path> moved = prefs_file::move_aside(file, failure);
    if (!moved) {
      log::error("prefs: " + name + " " + what + " (" + c.reason +
                 ") and cannot be moved aside: " + failure);
      return false;
    }
    log::error("prefs: " + name + " " + what + " (" + c.reason + "); kept as '" + moved->string() +
               "', starting with empty preferences");
    return true;
  }

  // Judges the file found, moving a damaged or foreign one aside; a failure when the store
  // cannot use it (yet).
  std::optional<Failure> judge(Clock::time_point deadline) {
    if (shared) return std::nullopt;
    const prefs_file::Check c = prefs_file::check(file, deadline);
    switch (c.verdict) {
      case Verdict::Absent:
      case Verdict::Ours:
        return std::nullopt;
      case Verdict::Busy:
        return Failure{SQLITE_BUSY, "'" + file.string() + "' is " + c.reason};
      case Verdict::Unreadable:
        return Failure{SQLITE_CANTOPEN, "cannot read it: " + c.reason};
      case Verdict::Damaged:
      case Verdict::Foreign:
        if (set_aside(c)) return std::nullopt;
        return Failure{SQLITE_CANTOPEN, "a file that is not ours is in the way"};
    }
    return std::nullopt;
  }

  // SQLite drops such a journal without a word on opening; what was in it is gone either way,
  // but the log says so.
  void log_unusable_journal() const {
    if (std::optional<std::uintmax_t> size = prefs_file::unusable_journal(file))
      log::warning("prefs: discarding the journal beside " + name + " (" + std::to_string(*size) +
                   " bytes): it is not a journal SQLite can replay");
  }

  // After a failure: keep reading what the file holds, when it has been judged ours.
  void read_only() {
    db.close();
    baseline_known = !needs_check && (!taken(file) || connect_reader(db, file));
  }

  std::optional<Failure> connect(Clock::time_point deadline) {
    db.close();
    if (needs_check) {
      if (std::optional<Failure> f = judge(deadline)) return f;
      needs_check = false;
      if (!shared) log_unusable_journal();
    }
    while (true) {
      std::optional<Failure> f = connect_writer(db, file, name);
      if (!f) {
        baseline_known = true;
        return std::nullopt;
      }
      if (!is_busy(f->code) || Clock::now() >= deadline) return f;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  std::optional<Failure> write_pending() {
    sqlite3* raw = db.db.get();
    std::optional<Failure> failure;
    auto run = [&](sqlite3_stmt* stmt) {
      if (failure) return;
      if (sqlite3_step(stmt) != SQLITE_DONE) failure = failure_of(raw);
      sqlite3_reset(stmt);
    };
    // An add after a value is two statements: one transaction keeps them together.
    const bool batch = waiting() > 1 || std::any_of(pending.begin(), pending.end(), [](auto& p) {
                         return p.second.adds && p.second.kind != Entry::Kind::Kept;
                       });
    if (batch && exec(raw, "BEGIN IMMEDIATE") != SQLITE_OK) return failure_of(raw);
    if (pending_clear) run(db.clear.get());
    for (const auto& [key, e] : pending) {
      if (e.kind == Entry::Kind::Deleted) {
        bind_key(db.remove.get(), key);
        run(db.remove.get());
        continue;
      }
      if (e.kind != Entry::Kind::Kept) put_value(key, e, run);
      if (e.adds) {
        sqlite3_stmt* stmt = db.add.get();
        bind_key(stmt, key);
        sqlite3_bind_int(stmt, 2, e.fallback);
        sqlite3_bind_int64(stmt, 3, e.added);
        run(stmt);
      }
    }
    if (batch && !failure && exec(raw, "COMMIT") != SQLITE_OK) failure = failure_of(raw);
    if (failure && !sqlite3_get_autocommit(raw)) exec(raw, "ROLLBACK");
    return failure;
  }

  template <class Run>
  void put_value(const std::string& key, const Entry& e, Run& run) {
    sqlite3_stmt* stmt = e.blind ? db.put_new.get() : db.put.get();
    bind_key(stmt, key);
    if (e.kind == Entry::Kind::Int) {
      sqlite3_bind_int(stmt, 2, kIntKind);
      sqlite3_bind_int(stmt, 3, e.int_value);
    } else {
      sqlite3_bind_int(stmt, 2, kFloatKind);
      if (std::isnan(e.float_value))
        sqlite3_bind_null(stmt, 3);
      else
        sqlite3_bind_double(stmt, 3, e.float_value);
    }
    run(stmt);
  }

  // Writes what waits, in one transaction; true when nothing waits any more.
  bool flush() {
    const std::size_t count = waiting();
    if (count == 0 && (unsaved.empty() || db.writer)) return true;
    if (no_file) return count == 0;
    std::optional<Failure> failure;
    if (!db.writer) failure = connect(Clock::now());
    if (!failure && count > 0) {
      sqlite3_busy_timeout(db.db.get(), unsaved.empty() ? kBusyTimeoutMs : kRetryBusyTimeoutMs);
      failure = write_pending();
    }
    if (failure) {
      note_failure(*failure);
      if (!db.writer || connection_spent(failure->code)) read_only();
      return false;
    }
    pending.clear();
    pending_clear = false;
    note_written(count);
    return true;
  }

  void open(const Options& options) {
    const Clock::time_point deadline = Clock::now() + options.lock_wait;
    needs_check = true;
    if (std::optional<Failure> f = connect(deadline)) {
      note_failure(*f);
      read_only();
    }
  }
};

PrefsStore::PrefsStore(fs::path file) : path_(std::move(file)), state_(std::make_unique<State>()) {
  state_->file = path_;
  state_->name = "'" + path_.string() + "'";
  state_->open_key = OpenFiles::key(path_);
  state_->shared = OpenFiles::add(state_->open_key);
}

PrefsStore::~PrefsStore() {
  State& s = *state_;
  if (s.waiting() > 0 && !s.flush()) {
    log::error("prefs: " + std::to_string(s.waiting()) + " change(s) could not be written to " +
               s.name + " and are lost");
  }
  s.db.close();
  OpenFiles::remove(s.open_key);
}

std::unique_ptr<PrefsStore> PrefsStore::open(const fs::path& file) { return open(file, Options{}); }

std::unique_ptr<PrefsStore> PrefsStore::open(const fs::path& file, const Options& options) {
  std::unique_ptr<PrefsStore> store(new PrefsStore(file));
  store->state_->open(options);
  return store;
}

std::unique_ptr<PrefsStore> PrefsStore::without_file(const std::string& reason) {
  std::unique_ptr<PrefsStore> store(new PrefsStore({}));
  State& s = *store->state_;
  s.no_file = true;
  s.baseline_known = true;  // nothing stored anywhere: a fresh game
  s.name = "the preferences (no file)";
  s.unsaved = reason;
  s.noticed = true;
  s.notice_due = true;
  s.notice = "PROGRESS CANNOT BE SAVED: " + reason;
  log::warning(s.notice);
  return store;
}

bool PrefsStore::has_key(std::string_view key) const { return state_->lookup(key).has_value(); }

std::vector<std::string> PrefsStore::keys() const { return state_->keys(); }

int PrefsStore::get_int(std::string_view key, int fallback) const {
  std::optional<Entry> e = state_->lookup(key);
  return e && e->kind == Entry::Kind::Int ? e->int_value : fallback;
}

float PrefsStore::get_float(std::string_view key, float fallback) const {
  std::optional<Entry> e = state_->lookup(key);
  return e && e->kind == Entry::Kind::Float ? e->float_value : fallback;
}

void PrefsStore::set_int(std::string_view key, int value) {
  state_->change(key, Entry{Entry::Kind::Int, value, 0.0f});
  if (listener_) notify({PrefChange::Kind::WriteInt, std::string(key), value, 0.0f});
}

void PrefsStore::set_float(std::string_view key, float value) {
  state_->change(key, Entry{Entry::Kind::Float, 0, value});
  if (listener_) notify({PrefChange::Kind::WriteFloat, std::string(key), 0, value});
}

int PrefsStore::add_int(std::string_view key, int delta, int fallback) {
  state_->add(key, delta, fallback);
  const int value = get_int(key, fallback);
  if (listener_) notify({PrefChange::Kind::WriteInt, std::string(key), value, 0.0f});
  return value;
}

bool PrefsStore::values_known() const { return state_->baseline_known; }

void PrefsStore::delete_key(std::string_view key) {
  if (!state_->lookup(key)) return;
  state_->change(key, Entry{});
  if (listener_) notify({PrefChange::Kind::Delete, std::string(key), 0, 0.0f});
}

void PrefsStore::save() {
  State& s = *state_;
  s.flush();
  // Without WAL every commit was already synced.
  if (!s.db.writer || !s.db.wal) return;
  sqlite3* db = s.db.db.get();
  int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    log::error("prefs: cannot save " + s.name + ": " + sqlite3_errmsg(db));
    return;
  }
  if (!s.folder_synced) {
    s.folder_synced = sync_folder_of(s.file);
    if (!s.folder_synced) log::warning("prefs: cannot sync the folder of " + s.name);
  }
}

void PrefsStore::delete_all() {
  State& s = *state_;
  s.pending.clear();
  s.pending_clear = true;
  s.flush();
}

const std::string& PrefsStore::unsaved_reason() const { return state_->unsaved; }

std::size_t PrefsStore::pending_changes() const { return state_->waiting(); }

bool PrefsStore::retry() { return state_->flush(); }

std::string PrefsStore::take_notice() {
  State& s = *state_;
  if (!s.notice_due) return {};
  s.notice_due = false;
  return s.notice;
}

void PrefsStore::set_listener(std::function<void(const PrefChange&)> listener) {
  listener_ = std::move(listener);
}

const fs::path& PrefsStore::path() const { return path_; }

void PrefsStore::notify(PrefChange change) { listener_(change); }

}  // namespace vx
