#pragma once
// The source of real time an engine steps by: the virtual clock that tests
// and `play` advance by hand, or one injected in its place.
namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds of real time.
    virtual double Now() const = 0;
};

class VirtualClock final : public Clock {
  public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0;
};

}  // namespace engine
