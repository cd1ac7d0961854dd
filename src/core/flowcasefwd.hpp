#pragma once
// The case without its members, for the interfaces that pass it on: FlowCase in single
// precision (the program's own), FlowCaseD in double (the solve's extended mode).

namespace kav {

template <class R>
struct BasicFlowCase;
using FlowCase = BasicFlowCase<float>;
using FlowCaseD = BasicFlowCase<double>;

}  // namespace kav
