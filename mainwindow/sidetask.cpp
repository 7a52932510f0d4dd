/*
 * Runs the work on its own thread, or inside Wait() if none starts. error_ needs no lock: it is
 * read only after the join.
 */
#include "sidetask.h"

#include <system_error>
#include <utility>

namespace sorvo {

TSideTask::TSideTask(std::function<void()> work) : work_(std::move(work)) {
    try {
        thread_ = std::thread([this] {
            try {
                work_();
            } catch (...) {
                error_ = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        // No thread to be had: Wait() does the work.
    }
}

TSideTask::~TSideTask() {
    if (thread_.joinable()) thread_.join();
}

void TSideTask::Wait() {
    if (thread_.joinable()) {
        thread_.join();
        work_ = nullptr;
        if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
        return;
    }
    // Emptied before the call, so another Wait() does nothing even if the work threw.
    if (work_) std::exchange(work_, nullptr)();
}

} // namespace sorvo
