#include "engine/io/Store.h"

#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <utility>

#include "engine/Owned.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

// With a write-ahead log, "normal" never corrupts the file, and a commit waits for no disk.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries (key BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID";

// A value that was changed and changed back dirties no page.
constexpr const char* kPut =
    "INSERT INTO entries VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2 WHERE value != "
    "?2";

bool meansDamage(int status) {
  // The plain error is what a database with some other table of our name gives.
  return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

std::string uriOf(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    uri += c == '%' ? "%25" : c == '?' ? "%3F" : c == '#' ? "%23" : std::string(1, c);
  }
  return uri;
}

}  // namespace

/// One connection. Its operations return SQLite's status.
class Store::Database {
 public:
  Database(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    openStatus_ = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    connection_.reset(connection);
    sqlite3_busy_timeout(connection, 200);
  }

  /// Reads the file at `path`, and the log that a killed run left beside it, writing nothing.
  [[nodiscard]] static int salvage(const std::string& path,
                                   std::map<std::string, std::string>& values) {
    // An immutable file is read without its log. To read the log, SQLite needs an index, which
    // it keeps in memory when it believes that it has the file to itself.
    std::error_code ignored;
    const bool hasLog = std::filesystem::exists(path + "-wal", ignored);
    Database reader(uriOf(path) + (hasLog ? "?vfs=unix-none" : "?immutable=1"),
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (const int status = reader.execute("PRAGMA locking_mode = EXCLUSIVE")) return status;
    sqlite3_db_config(reader.connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return reader.readAll(values);
  }

  [[nodiscard]] int execute(const char* sql) {
    if (openStatus_ != SQLITE_OK) return openStatus_;
    return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
  }

  [[nodiscard]] int readAll(std::map<std::string, std::string>& values) {
    Statement rows;
    if (const int status = prepare("SELECT key, value FROM entries", rows)) return status;
    const auto column = [&rows](int index) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows.get(), index));
      return bytes ? std::string(bytes, bytes + sqlite3_column_bytes(rows.get(), index)) : "";
    };
    int status = SQLITE_OK;
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) values[column(0)] = column(1);
    return status == SQLITE_DONE ? SQLITE_OK : status;
  }

  [[nodiscard]] int put(const std::string& key, const std::string& value) {
    if (!put_) {
      if (const int status = prepare(kPut, put_)) return status;
    }
    sqlite3_bind_blob64(put_.get(), 1, key.data(), key.size(), SQLITE_STATIC);
    sqlite3_bind_blob64(put_.get(), 2, value.data(), value.size(), SQLITE_STATIC);
    sqlite3_step(put_.get());
    return sqlite3_reset(put_.get());
  }

 private:
  [[nodiscard]] int prepare(const char* sql, Statement& statement) {
    if (openStatus_ != SQLITE_OK) return openStatus_;
    sqlite3_stmt* prepared = nullptr;
    const int status = sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return status;
  }

  Owned<sqlite3, sqlite3_close> connection_;
  Statement put_;
  int openStatus_;
};

Store::Store(std::string path) : path_(std::move(path)) { open(); }

Store::~Store() { flush(); }

void Store::open() {
  const auto connect = [this] {
    database_ = std::make_unique<Database>(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const int status = database_->execute(kSetUp);
    return status == SQLITE_OK ? database_->readAll(values_) : status;
  };

  int status = connect();
  if (meansDamage(status)) {
    setAsideDamagedFile();
    values_.clear();
    status = connect();
  }
  if (status == SQLITE_OK) return;

  warn(path_, ": ", sqlite3_errstr(status), "; progress may not be saved");
  if (Database::salvage(path_, values_) != SQLITE_OK) values_.clear();
}

void Store::setAsideDamagedFile() {
  std::error_code ignored;
  std::string aside = path_ + ".damaged";
  for (int n = 2; std::filesystem::exists(aside, ignored); ++n) {
    aside = concat(path_, ".damaged-", n);
  }
  // Moved before the connection closes, which would delete the log.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::rename(path_ + suffix, aside + suffix, ignored);
  }
  database_.reset();
  const bool hasMoved = std::filesystem::exists(aside, ignored);
  warn(path_, " is damaged; ", hasMoved ? "set aside as " + aside : "it cannot be set aside");
}

std::optional<std::string> Store::find(const std::string& key) const {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return std::nullopt;
  return entry->second;
}

std::string Store::getText(const std::string& key) const { return find(key).value_or(""); }

int Store::getInt(const std::string& key) const {
  const std::string text = getText(key);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void Store::setText(const std::string& key, const std::string& value) {
  if (find(key) == value) return;
  values_[key] = value;
  unsaved_.insert(key);
}

void Store::flush() {
  if (openBatches_ > 0 || unsaved_.empty()) return;

  const int status = commit();
  if (status == SQLITE_OK) {
    unsaved_.clear();
  } else if (!failing_) {
    warn(path_, ": cannot save: ", sqlite3_errstr(status));
  }
  failing_ = status != SQLITE_OK;
}

int Store::commit() {
  // After a failure the file may never have been set up; the disk may have room by now.
  int status = failing_ ? database_->execute(kSetUp) : SQLITE_OK;
  if (status == SQLITE_OK) status = database_->execute("BEGIN IMMEDIATE");
  for (const std::string& key : unsaved_) {
    if (status == SQLITE_OK) status = database_->put(key, values_.at(key));
  }
  if (status == SQLITE_OK) status = database_->execute("COMMIT");
  if (status != SQLITE_OK) std::ignore = database_->execute("ROLLBACK");
  return status;
}

}  // namespace engine
