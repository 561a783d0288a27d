#pragma once
#include <QtGlobal>
#include <functional>
#include <random>

// Where the program's random numbers come from. The running program seeds a
// generator from the time of day, as the exam start does before each draw;
// tests put a ScriptedRandom (platform/fakes.h) in its place and choose the
// numbers drawn.
namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Seeds the generator afresh from the clock.
    virtual void seedFromClock() = 0;
    // A uniform number in [0, 1).
    virtual double next() = 0;
};

// Seeded from the whole seconds since midnight: two seedings in the same
// second give the same numbers.
class SystemRandom final : public RandomSource {
public:
    // secondsSinceMidnight gives the time of day; the wall clock's by default.
    explicit SystemRandom(std::function<int()> secondsSinceMidnight = {});
    void seedFromClock() override;
    void seed(quint32 value);
    double next() override;

private:
    std::function<int()> secondsSinceMidnight_;
    std::mt19937_64 engine_;
};

// The whole seconds elapsed since midnight on the local wall clock.
int wallSecondsSinceMidnight();

namespace random {
// The source the program uses; a SystemRandom unless a test installed another.
RandomSource& current();
// Installs a source (not owned); nullptr restores the system one.
void install(RandomSource* source);
} // namespace random

} // namespace platform
