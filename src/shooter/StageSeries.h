#pragma once

#include <string>
#include <vector>

#include "shooter/StageNumber.h"

namespace stg01 {

// The stages played one after another, in order of their numbers: the stgNNPP scripts of the script folder, or
// the stgNNPP.lua files of a stage writer's folder. A new file is a new stage; no list of them is kept anywhere.
class StageSeries {
 public:
  struct Stage {
    StageNumber number;
    std::string file;  // the stage writer's script; empty for a stage of the script folder
  };

  // The stages among the names of the script folder's scripts ("Script/stg0102"); none of them: stage 1-1
  // alone, which plays the built-in script.
  static StageSeries FromScripts(const std::vector<std::string>& names);
  // The stgNNPP.lua files directly inside a folder; none when it cannot be read.
  static StageSeries FromFolder(const std::string& folder);
  // One stage writer's file: the stage its name gives ("stg0201.lua" is 2-1), else 1-1.
  static StageSeries FromFile(const std::string& file);
  // What keeps a --stage path from being played: a file that cannot be read, a folder without stage files;
  // empty when it can be.
  static std::string PathProblem(const std::string& path);

  const std::vector<Stage>& Stages() const { return stages_; }
  bool Empty() const { return stages_.empty(); }
  const Stage& First() const { return stages_.front(); }
  // The stage with this number, or none.
  const Stage* Find(StageNumber number) const;
  // The stage played after this one, or none after the last.
  const Stage* After(StageNumber number) const;
  // The stages up to `furthest`; the first is always among them.
  std::vector<StageNumber> UpTo(StageNumber furthest) const;

 private:
  void Add(StageNumber number, std::string file);

  std::vector<Stage> stages_;  // in order, each number once
};

}  // namespace stg01
