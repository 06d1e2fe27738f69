// A disk that is full, as far as this program can tell: while a FullDisk
// lives, no file of the program may grow beyond `room` bytes (the write
// fails with "file too large" instead of the signal that would end it).
#pragma once

#include <csignal>
#include <sys/resource.h>

struct FullDisk {
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        limit.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    rlimit before{};
};
