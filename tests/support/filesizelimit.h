// Makes the system stop a write as a full disk does, without root and without a disk to fill:
// a file-size limit (RLIMIT_FSIZE) fails every write past it with "File too large", and the
// signal that would end the process at that point is ignored. Root is bound by it too.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace sorvo::testing {

// Sets the limit for this process until destroyed. It holds for every thread: keep what runs
// under it to the write being tested.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(long long bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = static_cast<rlim_t>(bytes);
        set_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    // False when the system refused the limit (the test cannot stand for a full disk then).
    bool Set() const { return set_; }

    // For a child process between fork and exec (QProcess::setChildProcessModifier): only
    // calls that are safe there.
    static void ApplyInChild(long long bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool set_ = false;
};

} // namespace sorvo::testing
