#pragma once

#include <functional>

#include <sys/types.h>

namespace kovanta {

/// Runs `work` in a copy of this process, which must open its own connections and leave the inherited ones alone.
class ChildProcess
{
public:
    explicit ChildProcess(const std::function<void()>& work);

    enum class End { Done, Failed, Killed };
    /// It has failed when it threw or when one of its expectations was not met.
    End wait() const;
    /// Ends it wherever it is, and waits for that.
    End kill() const;

    /// For the child: ends at once, as after a power cut.
    static void crash();

private:
    pid_t m_id;
};

} // namespace kovanta
