#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

// The scores the games stand-in has been sent, kept in an SQLite file of its own. A damaged file is moved
// aside (…/scores.db.corrupt) with a warning and a fresh one is started.
class ScoreStore {
 public:
  struct Entry {
    std::string board;
    std::int64_t score = 0;
    std::string sentAt;
  };

  explicit ScoreStore(std::string path);
  ~ScoreStore();
  ScoreStore(const ScoreStore&) = delete;
  ScoreStore& operator=(const ScoreStore&) = delete;

  // $XDG_DATA_HOME/numbrook/scores.db, else ~/.local/share/numbrook/scores.db.
  static std::string DefaultPath();

  bool IsOpen() const { return db_ != nullptr; }
  bool Add(const std::string& board, std::int64_t score, const std::string& sentAt);
  // The best `perBoard` scores of every board, boards by name, best first (the earlier of equal scores first).
  std::vector<Entry> Best(int perBoard) const;

 private:
  bool Open();
  void Close();
  bool Exec(const char* sql) const;

  std::string path_;
  sqlite3* db_ = nullptr;
};

}  // namespace platform
