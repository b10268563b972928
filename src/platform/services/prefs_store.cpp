#include "platform/services/prefs_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace vx {
namespace fs = std::filesystem;
namespace {

// Long enough to ride out another process's checkpoint, short enough not to freeze a frame
// for good if that process hangs.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kIntKind = 1;
constexpr int kFloatKind = 2;

// SQLite keeps a hot journal or WAL beside the file; left behind, it would be replayed into the
// new file.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// BLOB keys: any bytes, compared exactly (TEXT with an embedded NUL has undefined comparisons).
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "value) WITHOUT ROWID";

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

struct Trouble {
  bool damaged;
  std::string reason;
};

// Only these say the file itself is bad; a lock, a full disk or a permission leaves it alone.
bool means_damage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // a database, but its tables are not ours
      return true;
    default:
      return false;
  }
}

Trouble trouble(sqlite3* db, int rc) {
  return {means_damage(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

void bind_key(sqlite3_stmt* stmt, std::string_view key) {
  // A null pointer would bind NULL instead of an empty key.
  const char* bytes = key.empty() ? "" : key.data();
  sqlite3_bind_blob64(stmt, 1, bytes, key.size(), SQLITE_STATIC);
}

std::string describe(std::string_view key) { return "'" + std::string(key) + "'"; }

struct Database {
  Db db;  // first, so that it is closed after the statements are finalized
  Stmt get;
  Stmt put;
  Stmt remove;
  Stmt clear;
  bool wal = false;
  bool folder_synced = false;
  std::string name;
  fs::path file;

  bool ready() const { return clear != nullptr; }

  void close() {
    get.reset();
    put.reset();
    remove.reset();
    clear.reset();
    db.reset();
    wal = false;
    folder_synced = false;
  }

  // A key with no data stands for no key at all.
  void log_failure(std::string_view action, std::string_view key) const {
    std::string what(action);
    if (key.data()) what += " " + describe(key);
    log::error("prefs: cannot " + what + " in " + name + ": " + sqlite3_errmsg(db.get()));
  }

  // Runs a bound write; true once it is committed.
  bool run(sqlite3_stmt* stmt, std::string_view action, std::string_view key) const {
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) log_failure(action, key);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
  }

  template <typename Read>
  bool find(std::string_view key, Read&& read) const {
    if (!ready()) return false;
    sqlite3_stmt* stmt = get.get();
    bind_key(stmt, key);
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) read(sqlite3_column_int(stmt, 0), stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) log_failure("read", key);
    sqlite3_reset(stmt);
    return rc == SQLITE_ROW;
  }

  template <typename Bind>
  bool store(std::string_view key, int kind, Bind&& bind_value) const {
    if (!ready()) return false;
    sqlite3_stmt* stmt = put.get();
    bind_key(stmt, key);
    sqlite3_bind_int(stmt, 2, kind);
    bind_value(stmt);
    return run(stmt, "write", key);
  }
};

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

std::optional<Trouble> configure(Database& d, bool in_memory) {
  sqlite3* db = d.db.get();
  if (!in_memory && sqlite3_db_readonly(db, "main") == 1) {
    return Trouble{false, "the file is read-only"};
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  std::string mode;
  if (int rc = query_text(db, "PRAGMA journal_mode=WAL", mode); rc != SQLITE_OK) {
    return trouble(db, rc);
  }
  d.wal = mode == "wal";
  if (!in_memory && !d.wal) {
    log::warning("prefs: " + d.name + " cannot use a WAL journal (" + mode +
                 "); every write is synced");
  }
  // With WAL, NORMAL commits reach the OS on every write and the disk only at checkpoints;
  // without it, only FULL keeps a commit through a crash.
  if (int rc = exec(db, d.wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
      rc != SQLITE_OK) {
    return trouble(db, rc);
  }

  std::string verdict;
  if (int rc = query_text(db, "PRAGMA quick_check", verdict); rc != SQLITE_OK) {
    return trouble(db, rc);
  }
  if (verdict != "ok") return Trouble{true, "integrity check failed: " + verdict};

  if (int rc = exec(db, kSchema); rc != SQLITE_OK) return trouble(db, rc);
  const std::pair<const char*, Stmt*> statements[] = {
      {"SELECT kind, value FROM prefs WHERE key = ?1", &d.get},
      {"INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) DO UPDATE "
       "SET kind = excluded.kind, value = excluded.value",
       &d.put},
      {"DELETE FROM prefs WHERE key = ?1", &d.remove},
      {"DELETE FROM prefs", &d.clear},
  };
  for (const auto& [sql, stmt] : statements) {
    if (int rc = prepare(db, sql, *stmt); rc != SQLITE_OK) return trouble(db, rc);
  }
  return std::nullopt;
}

std::optional<Trouble> connect(Database& d, const std::string& name, bool in_memory) {
  d.close();
  d.name = in_memory ? "memory" : "'" + name + "'";
  d.file = in_memory ? fs::path() : fs::path(name);
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Even a failed open hands back a handle to close.
  d.db.reset(raw);
  if (rc != SQLITE_OK) {
    Trouble problem = trouble(raw, rc);
    d.close();
    return problem;
  }
  // Closing checkpoints the WAL into the file and deletes it: a damaged file must be moved
  // aside exactly as it was found, so that waits until the file has passed its checks.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::optional<Trouble> problem = configure(d, in_memory);
  if (problem) {
    d.close();
    return problem;
  }
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return std::nullopt;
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

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path with_suffix(fs::path path, const char* suffix) {
  path += suffix;
  return path;
}

bool taken(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

bool free_name(const fs::path& target) {
  if (taken(target)) return false;
  for (const char* companion : kCompanions) {
    if (taken(with_suffix(target, companion))) return false;
  }
  return true;
}

// Renames the file and its companions to an unused "<name>.corrupt-<time>[-N]"; nothing is
// ever deleted or overwritten.
std::optional<fs::path> move_aside(const fs::path& file, std::string& failure) {
  const std::string base = file.string() + ".corrupt-" + timestamp();
  fs::path target = base;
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
    if (ec) {
      failure =
          "moved to '" + target.string() + "' but its " + companion + " stays: " + ec.message();
      return std::nullopt;
    }
  }
  return target;
}

bool connect_file(Database& d, const fs::path& file) {
  std::optional<Trouble> problem = connect(d, file.string(), false);
  if (!problem) return true;
  const std::string name = "'" + file.string() + "'";
  if (!problem->damaged) {
    log::error("prefs: cannot open " + name + ": " + problem->reason);
    return false;
  }
  std::string failure;
  std::optional<fs::path> moved = move_aside(file, failure);
  if (!moved) {
    log::error("prefs: " + name + " is damaged (" + problem->reason +
               ") and cannot be moved aside: " + failure);
    return false;
  }
  log::error("prefs: " + name + " is damaged (" + problem->reason + "); kept as '" +
             moved->string() + "', starting with empty preferences");
  problem = connect(d, file.string(), false);
  if (!problem) return true;
  log::error("prefs: cannot start a new " + name + ": " + problem->reason);
  return false;
}

}  // namespace

struct PrefsStore::Connection : Database {};

PrefsStore::PrefsStore(fs::path file)
    : path_(std::move(file)), connection_(std::make_unique<Connection>()) {}

PrefsStore::~PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::open(const fs::path& file) {
  std::unique_ptr<PrefsStore> store(new PrefsStore(file));
  Connection& c = *store->connection_;
  if (connect_file(c, file)) return store;
  log::error("prefs: preferences are kept in memory only and will be lost on exit");
  if (std::optional<Trouble> problem = connect(c, ":memory:", true)) {
    log::error("prefs: no store at all: " + problem->reason);
  }
  return store;
}

bool PrefsStore::has_key(std::string_view key) const {
  return connection_->find(key, [](int, sqlite3_stmt*) {});
}

int PrefsStore::get_int(std::string_view key, int fallback) const {
  int result = fallback;
  connection_->find(key, [&](int kind, sqlite3_stmt* row) {
    if (kind == kIntKind) result = sqlite3_column_int(row, 1);
  });
  return result;
}

float PrefsStore::get_float(std::string_view key, float fallback) const {
  float result = fallback;
  connection_->find(key, [&](int kind, sqlite3_stmt* row) {
    if (kind != kFloatKind) return;
    // SQLite stores a NaN as NULL.
    result = sqlite3_column_type(row, 1) == SQLITE_NULL
                 ? std::numeric_limits<float>::quiet_NaN()
                 : static_cast<float>(sqlite3_column_double(row, 1));
  });
  return result;
}

void PrefsStore::set_int(std::string_view key, int value) {
  if (!connection_->store(key, kIntKind,
                          [&](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 3, value); })) {
    return;
  }
  if (listener_) notify({PrefChange::Kind::WriteInt, std::string(key), value, 0.0f});
}

void PrefsStore::set_float(std::string_view key, float value) {
  if (!connection_->store(key, kFloatKind, [&](sqlite3_stmt* stmt) {
        if (std::isnan(value)) {
          sqlite3_bind_null(stmt, 3);
        } else {
          sqlite3_bind_double(stmt, 3, value);
        }
      })) {
    return;
  }
  if (listener_) notify({PrefChange::Kind::WriteFloat, std::string(key), 0, value});
}

void PrefsStore::delete_key(std::string_view key) {
  Connection& c = *connection_;
  if (!c.ready()) return;
  bind_key(c.remove.get(), key);
  if (!c.run(c.remove.get(), "delete", key)) return;
  if (sqlite3_changes(c.db.get()) > 0 && listener_) {
    notify({PrefChange::Kind::Delete, std::string(key), 0, 0.0f});
  }
}

void PrefsStore::save() {
  Connection& c = *connection_;
  // Without WAL every commit was already synced.
  if (!c.ready() || !c.wal) return;
  int rc = sqlite3_wal_checkpoint_v2(c.db.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    log::error("prefs: cannot save " + c.name + ": " + sqlite3_errmsg(c.db.get()));
    return;
  }
  if (!c.folder_synced) {
    c.folder_synced = sync_folder_of(c.file);
    if (!c.folder_synced) log::warning("prefs: cannot sync the folder of " + c.name);
  }
}

void PrefsStore::delete_all() {
  Connection& c = *connection_;
  if (c.ready()) c.run(c.clear.get(), "delete every key", {});
}

void PrefsStore::set_listener(std::function<void(const PrefChange&)> listener) {
  listener_ = std::move(listener);
}

const fs::path& PrefsStore::path() const { return path_; }

void PrefsStore::notify(PrefChange change) { listener_(change); }

}  // namespace vx
