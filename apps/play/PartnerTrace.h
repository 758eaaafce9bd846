#pragma once
// What `play --trace` shows of the partner stand-ins: one line
// "trace: partner <name>: <entry>" for each new entry of every stand-in's
// journal, read once a frame. The journals mask keys themselves.
#include <cstddef>
#include <map>
#include <string>

namespace play {

class PartnerTrace {
  public:
    void Check();

  private:
    std::map<std::string, std::size_t> written_;
};

}  // namespace play
