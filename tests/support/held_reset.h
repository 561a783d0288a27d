#pragma once
#include "platform/services.h"
#include <chrono>
#include <memory>
#include <semaphore>
#include <utility>

// Holds the next reset of a file system's folders as its deletion walk opens
// its first folder, until the test lets it go, or ends. Not for ever: a reset
// that runs on the test's own thread, where nothing can let it go, goes on
// after twenty seconds, so that a test that waited for it ends in a failure
// rather than a hang.
class HeldReset {
public:
    explicit HeldReset(platform::FileSystem& fs)
    {
        // Kept by the seam, which the file system keeps: a reset let go by a
        // test that failed meanwhile finds it still there.
        fs.setWalkSeams({{}, [hold = hold_](const QByteArray&) {
                             if (!std::exchange(hold->held, true)) {
                                 hold->reached.release();
                                 (void)hold->goOn.try_acquire_for(kLongest);
                             }
                         }});
    }
    ~HeldReset() { letGo(); }
    HeldReset(const HeldReset&) = delete;
    HeldReset& operator=(const HeldReset&) = delete;

    // Waits until the reset is held (or has been); false when it never came.
    bool reached() { return hold_->reached.try_acquire_for(kLongest); }
    void letGo()
    {
        if (!std::exchange(letGo_, true))
            hold_->goOn.release();
    }

private:
    static constexpr std::chrono::seconds kLongest{20};
    struct Hold {
        std::binary_semaphore reached{0}, goOn{0};
        bool held = false; // touched by the reset's thread only
    };
    std::shared_ptr<Hold> hold_ = std::make_shared<Hold>();
    bool letGo_ = false;
};
