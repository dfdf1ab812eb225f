#ifndef BENCH_ALLOCATIONCOUNTER_H
#define BENCH_ALLOCATIONCOUNTER_H

// Allocation counter of a benchmark program: every malloc-family call and
// operator new in the process goes through these (glibc), so the count
// covers Qt and the station's libraries as well as the standard library.
// Included by exactly one source file of a program.

#include <atomic>
#include <cstddef>
#include <cstdlib> // declared before they are defined here
#include <cstdint>

namespace benchalloc {
inline std::atomic<int64_t> &count()
{
    static std::atomic<int64_t> allocations{0};
    return allocations;
}
inline int64_t now()
{
    return count().load(std::memory_order_relaxed);
}
} // namespace benchalloc

#if defined(__GLIBC__)
extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *malloc(size_t n)
{
    benchalloc::count().fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void *calloc(size_t n, size_t m)
{
    benchalloc::count().fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, m);
}
void *realloc(void *p, size_t n)
{
    benchalloc::count().fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
}
#define GNC_COUNTS_ALLOCATIONS 1
#else
#define GNC_COUNTS_ALLOCATIONS 0
#endif

#endif // BENCH_ALLOCATIONCOUNTER_H
