#pragma once
// The vectorised cell loops are compiled twice, for AVX2 and for the base instruction
// set, and the loader picks one for the machine. Neither contracts to fused
// multiply-add (-ffp-contract=off, and "fma" is not a target here), and every loop
// keeps its order of operations, so both compute the same bits. Their inner loops are
// marked ivdep: the arrays are separate allocations that never overlap, which the
// compiler cannot tell from their pointers, and no cell reads what another writes.
// Under ThreadSanitizer there is one version: the loader would call the instrumented
// resolver that picks the clone before the sanitizer has started.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define KAV_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KAV_VECTOR_CLONES
#endif
