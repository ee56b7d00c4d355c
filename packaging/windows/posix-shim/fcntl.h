// TEMPORARY (see README.md beside this file): MinGW's <fcntl.h> and the two
// POSIX names the word reader uses, until the platform layer opens files.
#pragma once

#include_next <fcntl.h>

#include <errno.h>
#include <sys/types.h>

// Close-on-exec's Windows twin, and binary mode: CR LF reaches the reader as
// it is on Linux.
#define O_CLOEXEC (_O_NOINHERIT | _O_BINARY)

#define POSIX_FADV_SEQUENTIAL 2

// A read-ahead hint: Windows does its own.
static inline int posix_fadvise(int, off_t, off_t, int) { return 0; }
