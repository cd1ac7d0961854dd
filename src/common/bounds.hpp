#pragma once
// Index checks for the fixed arrays: on in debug and sanitizer builds, free in Release.
#include <cstdio>
#include <cstdlib>

#if defined(KAV_CHECK_BOUNDS) || !defined(NDEBUG)
#define KAV_BOUNDS(cond, i, lo, hi)                                                      \
  do {                                                                                   \
    if (!(cond)) {                                                                       \
      std::fprintf(stderr, "%s:%d: index %d outside %d..%d\n", __FILE__, __LINE__, (i),  \
                   (lo), (hi));                                                          \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)
#else
#define KAV_BOUNDS(cond, i, lo, hi) ((void)0)
#endif
