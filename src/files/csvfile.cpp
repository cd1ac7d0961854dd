#include "files/csvfile.hpp"

#include <initializer_list>

#include "common/replace.hpp"
#include "core/flowstate.hpp"
#include "core/history.hpp"
#include "core/quantities.hpp"
#include "files/plaintext.hpp"

namespace kav {
namespace {

void row(std::string& out, std::initializer_list<float> values) {
  bool first = true;
  for (float v : values) {
    if (!first) out += ',';
    appendShortest(out, v);
    first = false;
  }
  out += '\n';
}

void centreline(const FlowCase& c, std::string& out) {
  out += csvHeader(CsvKind::Centreline);
  const CentreLine u = uCentreLine(c);
  for (int k = 1; k <= u.n; ++k) {
    out += "u,";
    row(out, {0.5F * c.LBOX, u.pos(k), u.val(k)});
  }
  const CentreLine v = vCentreLine(c);
  for (int k = 1; k <= v.n; ++k) {
    out += "v,";
    row(out, {v.pos(k), 0.5F * c.HBOX, v.val(k)});
  }
}

void history(const FlowCase& c, std::string& out) {
  out += csvHeader(CsvKind::History);
  for (const HistoryRow& h : c.HISTORY.rows) {
    out += std::to_string(h.NTSTEP) + ',' + std::to_string(h.NITER) + ',';
    row(out, {h.RESU, h.RESV, h.RESM, h.REST, h.UMON, h.VMON, h.PMON, h.TMON});
  }
}

void field(const FlowCase& c, std::string& out) {
  out += csvHeader(CsvKind::Field);
  Field psi, vort;
  nodeStreamAndVorticity(c, psi, vort);
  for (int J = 2; J <= c.NPTYM1; ++J)
    for (int I = 2; I <= c.NPTXM1; ++I)
      row(out, {c.XNODE(I), c.YNODE(J), uAtNode(c, I, J), vAtNode(c, I, J), c.PRESS(I, J), c.TEMP(I, J), psi(I, J),
                vort(I, J)});
}

}  // namespace

std::string csvText(const FlowCase& c, CsvKind kind) {
  std::string out;
  switch (kind) {
    case CsvKind::Centreline:
      centreline(c, out);
      break;
    case CsvKind::History:
      history(c, out);
      break;
    case CsvKind::Field:
      field(c, out);
      break;
  }
  return out;
}

void writeCsv(const FlowCase& c, CsvKind kind, const std::string& path) { replaceFile(path, csvText(c, kind)); }

}  // namespace kav
