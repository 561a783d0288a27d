#include "platform/random.h"
#include <QTime>

namespace platform {

int wallSecondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000;
}

SystemRandom::SystemRandom(std::function<int()> secondsSinceMidnight)
    : secondsSinceMidnight_(secondsSinceMidnight ? std::move(secondsSinceMidnight) : wallSecondsSinceMidnight)
{
}

void SystemRandom::seedFromClock()
{
    seed(static_cast<quint32>(secondsSinceMidnight_()));
}

void SystemRandom::seed(quint32 value)
{
    engine_.seed(value);
}

double SystemRandom::next()
{
    // The top 53 bits over 2^53: never 1.0, which a generic conversion to a
    // real number may round up to.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

namespace random {
namespace {
RandomSource*& installed()
{
    static RandomSource* source = nullptr;
    return source;
}
} // namespace

RandomSource& current()
{
    if (RandomSource* s = installed())
        return *s;
    static SystemRandom system;
    return system;
}

void install(RandomSource* source)
{
    installed() = source;
}
} // namespace random

} // namespace platform
