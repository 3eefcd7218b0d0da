/*
 * Makes SIGINT and SIGTERM visible to a poll loop: the handler writes a byte to a pipe whose read
 * end then becomes readable. While the object lives SIGPIPE is ignored, so writing to a closed
 * connection fails with EPIPE instead of ending the process.
 */
#include "StopSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace Standin {
namespace {

volatile std::sig_atomic_t signalWriteEnd = -1;
struct sigaction previousInterrupt;
struct sigaction previousTerminate;
struct sigaction previousPipe;

void OnStopSignal(int)
{
    // Only async-signal-safe calls here; errno belongs to the interrupted code.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = write(signalWriteEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

StopSignals::StopSignals()
{
    int ends[2];
    // Non-blocking, so the handler cannot hang on a full pipe; a byte lost then does not matter,
    // as the pipe is already readable.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make the stop signal pipe");
    }
    readEnd = ends[0];
    writeEnd = ends[1];
    // Set before the handlers are installed, so the first signal finds it.
    signalWriteEnd = writeEnd;

    struct sigaction stop {};
    stop.sa_handler = &OnStopSignal;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGINT, &stop, &previousInterrupt);
    sigaction(SIGTERM, &stop, &previousTerminate);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previousPipe);
}

StopSignals::~StopSignals()
{
    // Handlers go first, then the descriptors they write to.
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
    sigaction(SIGPIPE, &previousPipe, nullptr);
    signalWriteEnd = -1;
    close(readEnd);
    close(writeEnd);
}

} // namespace Standin
