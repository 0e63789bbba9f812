// Loaded before a program, makes some of its accept4 calls fail as the system could, to see what
// the program does next. TOMBSTEP_ACCEPT_ERRNO is the error's number; TOMBSTEP_ACCEPT_FAILS is
// the first call that fails, counting from 1 (the first by default), and TOMBSTEP_ACCEPT_TIMES
// how many fail from there on (one by default).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <sys/socket.h>

typedef int Accept4(int, struct sockaddr*, socklen_t*, int);

static atomic_long calls;

int accept4(int socket, struct sockaddr* address, socklen_t* size, int flags) {
    static Accept4* real;
    if (!real) real = (Accept4*)dlsym(RTLD_NEXT, "accept4");
    const char* error = getenv("TOMBSTEP_ACCEPT_ERRNO");
    const char* first = getenv("TOMBSTEP_ACCEPT_FAILS");
    const char* times = getenv("TOMBSTEP_ACCEPT_TIMES");
    const long call = atomic_fetch_add(&calls, 1) + 1 - (first ? atol(first) : 1);
    if (error && call >= 0 && call < (times ? atol(times) : 1)) {
        errno = atoi(error);
        return -1;
    }
    return real(socket, address, size, flags);
}
