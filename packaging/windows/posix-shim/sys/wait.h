// TEMPORARY (see README.md beside the shim's fcntl.h): enough of <sys/wait.h>
// for the damaged-pack guard to compile for Windows, which has no fork.
// fork() fails, and the guard then leaves the decision to the real load.
#pragma once

#include <errno.h>
#include <sys/types.h>

#define WIFEXITED(status) 0
#define WEXITSTATUS(status) 0

static inline pid_t fork(void)
{
    errno = ENOSYS;
    return -1;
}

static inline pid_t waitpid(pid_t, int *, int)
{
    errno = ECHILD;
    return -1;
}
