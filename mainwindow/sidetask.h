// One piece of work run on a thread of its own while the caller goes on with other work.
#pragma once

#include <exception>
#include <functional>
#include <thread>

namespace sorvo {

// Starts `work` on a new thread at once. Wait() joins it and throws what the work threw, as
// if the caller had run it there; where no thread can be started, Wait() runs the work on the
// caller's thread instead. The work runs once, however often Wait() is called. The object
// never outlives its thread: without Wait() (the caller left by an exception of its own) the
// destructor joins and drops the work's own exception.
class TSideTask {
public:
    explicit TSideTask(std::function<void()> work);
    ~TSideTask();
    TSideTask(const TSideTask&) = delete;
    TSideTask& operator=(const TSideTask&) = delete;

    void Wait();
    // Whether the work runs on a thread of its own.
    bool Started() const { return thread_.joinable(); }

private:
    std::function<void()> work_;
    std::exception_ptr error_;
    std::thread thread_;
};

} // namespace sorvo
