#pragma once
// The clocks of the engine. Frame time comes from a FrameClock (real or manual); the wall
// clock (calendar time) is a separate injectable interface so that date rules can be tested.
#include <chrono>
#include <ctime>
#include <memory>

namespace engine {

class FrameClock {
  public:
    virtual ~FrameClock() = default;
    // Seconds of real time that the frame about to run covers.
    virtual double NextFrameDelta() = 0;
    // Real seconds since the clock was made.
    virtual double RealSinceStart() const = 0;
};

class RealFrameClock final : public FrameClock {
  public:
    RealFrameClock();
    double NextFrameDelta() override;
    double RealSinceStart() const override;

  private:
    std::chrono::steady_clock::time_point start_, last_;
};

// Steps a fixed dt per frame: real time is the sum of the steps, so runs are repeatable.
class ManualClock final : public FrameClock {
  public:
    explicit ManualClock(double fixedDelta = 1.0 / 60.0) : delta_(fixedDelta) {}
    double NextFrameDelta() override;
    double RealSinceStart() const override { return elapsed_; }
    void SetDelta(double delta) { delta_ = delta; }
    double Delta() const { return delta_; }

  private:
    double delta_;
    double elapsed_ = 0;
};

class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~WallClock() = default;
    virtual TimePoint Now() const = 0;

    // Whole seconds since 1970-01-01 00:00 UTC.
    std::int64_t UnixNow() const;
    // Local broken-down time in the process's time zone (TZ).
    static std::tm Local(std::int64_t unixSeconds);
    static std::tm Utc(std::int64_t unixSeconds);
    // Offset of local time from UTC at that instant, in seconds (east positive).
    static long UtcOffsetAt(std::int64_t unixSeconds);
    long UtcOffsetNow() const { return UtcOffsetAt(UnixNow()); }
    // Unix seconds of a local calendar time (mktime rules for DST).
    static std::int64_t FromLocal(int year, int month, int day, int hour = 0, int minute = 0,
                                  int second = 0);
};

class SystemWallClock final : public WallClock {
  public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

// A wall clock that starts at a given instant and moves with a frame clock's real time, so a
// run on the manual clock sees the same dates every time. The frame clock must outlive it.
class FrameWallClock final : public WallClock {
  public:
    FrameWallClock(std::int64_t startUnixSeconds, const FrameClock& frames)
        : start_(std::chrono::seconds(startUnixSeconds)), frames_(frames) {}
    TimePoint Now() const override {
        return start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::duration<double>(frames_.RealSinceStart()));
    }

  private:
    TimePoint start_;
    const FrameClock& frames_;
};

// A wall clock that stands still until moved: for tests.
class FixedWallClock final : public WallClock {
  public:
    explicit FixedWallClock(std::int64_t unixSeconds = 0) { SetUnix(unixSeconds); }
    TimePoint Now() const override { return now_; }
    void SetUnix(std::int64_t unixSeconds) { now_ = TimePoint(std::chrono::seconds(unixSeconds)); }
    void Advance(double seconds) {
        now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(seconds));
    }

  private:
    TimePoint now_;
};

}  // namespace engine
