#pragma once
#include "platform/services.h"
#include "support/call_seam.h"
#include <QByteArray>
#include <atomic>
#include <chrono>
#include <memory>
#include <semaphore>
#include <sys/file.h>
#include <utility>

// Holds the next reset of a file system's folders once it has locked its
// candidate folder, before anything in it is deleted, until the test lets it
// go, or ends. Not for ever: a reset that runs on the test's own thread,
// where nothing can let it go, goes on after twenty seconds, so that a test
// that waited for it ends in a failure rather than a hang. It holds at the
// table of calls (see CallSeam), so no other CallSeam may live meanwhile.
class HeldReset {
public:
    explicit HeldReset(platform::FileSystem& fs)
    {
        (void)fs; // every file system's calls go through the one table
        seam_.after = [hold = hold_](const CallSeam::Call& call, long result) {
            if (qstrcmp(call.name, "flock") != 0 || !(call.flags & LOCK_EX) || result != 0 || hold->held.exchange(true))
                return;
            hold->reached.release();
            (void)hold->goOn.try_acquire_for(kLongest);
            hold->left.release();
        };
    }
    ~HeldReset()
    {
        letGo();
        // The reset leaves the seam before the seam goes.
        if (hold_->held)
            (void)hold_->left.try_acquire_for(kLongest);
    }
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
        std::binary_semaphore reached{0}, goOn{0}, left{0};
        std::atomic<bool> held{false};
    };
    std::shared_ptr<Hold> hold_ = std::make_shared<Hold>();
    bool letGo_ = false;
    CallSeam seam_;
};
