#pragma once
// Fixed-capacity arrays indexed from 1, so that UVEL(I, J) reads as in the formulas.
// Two-dimensional arrays are column-major: the first index varies fastest.
#include "common/bounds.hpp"

namespace kav {

constexpr int NMAX = 48;  // grid capacity in each direction

template <class T, int N>
class Array1 {
 public:
  T& operator()(int i) {
    KAV_BOUNDS(i >= 1 && i <= N, i, 1, N);
    return v_[i - 1];
  }
  const T& operator()(int i) const {
    KAV_BOUNDS(i >= 1 && i <= N, i, 1, N);
    return v_[i - 1];
  }
  T* data() { return v_; }
  const T* data() const { return v_; }
  static constexpr int size() { return N; }
  void fill(T x) {
    for (T& e : v_) e = x;
  }

 private:
  T v_[N]{};
};

template <class T, int NI, int NJ>
class Array2 {
 public:
  T& operator()(int i, int j) {
    KAV_BOUNDS(i >= 1 && i <= NI, i, 1, NI);
    KAV_BOUNDS(j >= 1 && j <= NJ, j, 1, NJ);
    return v_[(i - 1) + (j - 1) * NI];
  }
  const T& operator()(int i, int j) const {
    KAV_BOUNDS(i >= 1 && i <= NI, i, 1, NI);
    KAV_BOUNDS(j >= 1 && j <= NJ, j, 1, NJ);
    return v_[(i - 1) + (j - 1) * NI];
  }
  T* data() { return v_; }
  const T* data() const { return v_; }
  static constexpr int rows() { return NI; }
  static constexpr int cols() { return NJ; }
  void fill(T x) {
    for (T& e : v_) e = x;
  }

 private:
  T v_[NI * NJ]{};
};

using Field = Array2<float, NMAX, NMAX>;  // REAL (48,48)
using Line = Array1<float, NMAX>;         // REAL (48)

}  // namespace kav
