#pragma once

#include <string>

namespace platform {

// The ad sizes and screen positions the ads service offers.
enum class AdSize { Banner, SmartBanner };
enum class AdPosition { Top, Bottom };

// A request for one load; the game asks for no targeting, so it carries nothing.
struct AdRequest {
  class Builder {
   public:
    AdRequest Build() const { return {}; }
  };
};

struct AdEventArgs {};

struct AdFailedToLoadEventArgs {
  std::string Message;
};

// What a rewarded video grants when it has been watched.
struct Reward {
  std::string Type;
  double Amount = 0;
};

}  // namespace platform
