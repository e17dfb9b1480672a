#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

/// The key/value store. Reads come from memory; `flush` commits what changed, and what was
/// committed survives a kill. A store that cannot be written says so in the log and works on in
/// memory. Numbers and flags are kept as decimal text.
class Store {
 public:
  /// A damaged file is set aside under another name, and the store starts empty.
  explicit Store(std::string path);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  [[nodiscard]] std::optional<std::string> find(const std::string& key) const;
  /// An absent key reads as the empty text, 0 or false.
  [[nodiscard]] std::string getText(const std::string& key) const;
  [[nodiscard]] int getInt(const std::string& key) const;
  [[nodiscard]] bool getFlag(const std::string& key) const { return getInt(key) != 0; }

  void setText(const std::string& key, const std::string& value);
  void setInt(const std::string& key, int value) { setText(key, std::to_string(value)); }
  void setFlag(const std::string& key, bool value) { setInt(key, value ? 1 : 0); }

  void flush();

  /// Holds flushes back while it lives, then commits all the writes as one. Batches may nest.
  class [[nodiscard]] Batch {
   public:
    explicit Batch(Store& store) : store_(store) { ++store_.openBatches_; }
    ~Batch() {
      --store_.openBatches_;
      store_.flush();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Store& store_;
  };

 private:
  class Database;

  void open();
  void setAsideDamagedFile();
  [[nodiscard]] int commit();

  std::string path_;
  std::unique_ptr<Database> database_;
  std::map<std::string, std::string> values_;
  std::set<std::string> unsaved_;
  int openBatches_ = 0;
  bool failing_ = false;
};

}  // namespace engine
