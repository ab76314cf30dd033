/*
 * Forks the test process. The constructor returns in the parent, while the child runs the work and
 * exits inside it, so the code after the construction runs once. The child's exit status or ending
 * signal is what `wait` turns into an `End`.
 */
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace kovanta {

ChildProcess::ChildProcess(const std::function<void()>& work)
{
    // Text still in the buffer would be copied by the fork and printed twice.
    fflush(stdout);
    m_id = fork();
    if (m_id != 0)
        return;
    EXPECT_NO_THROW(work());
    fflush(stdout);
    // `_exit` skips destructors and exit handlers, which would act on what the child inherited.
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

ChildProcess::End ChildProcess::wait() const
{
    int status = 0;
    // A failed fork left -1. A child can be collected once, so a second `wait` gives Failed.
    if (m_id < 0 || waitpid(m_id, &status, 0) != m_id)
        return End::Failed;
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGKILL ? End::Killed : End::Failed;
    return WEXITSTATUS(status) == 0 ? End::Done : End::Failed;
}

ChildProcess::End ChildProcess::kill() const
{
    // An id of -1 would signal every process that this user may signal.
    if (m_id > 0)
        ::kill(m_id, SIGKILL);
    return wait();
}

void ChildProcess::crash()
{
    raise(SIGKILL);
}

} // namespace kovanta
