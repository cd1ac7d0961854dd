#include "files/csvfile.hpp"

#include <initializer_list>

#include "common/replace.hpp"
#include "core/flowstate.hpp"
#include "core/history.hpp"
#include "files/cavityresults.hpp"
#include "files/datafile.hpp"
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

void centreline(std::string& out) {
  out += "profile,x,y,value\n";
  const CentreLine u = uCentreLine();
  for (int k = 1; k <= u.n; ++k) {
    out += "u,";
    row(out, {0.5F * LBOX, u.pos(k), u.val(k)});
  }
  const CentreLine v = vCentreLine();
  for (int k = 1; k <= v.n; ++k) {
    out += "v,";
    row(out, {v.pos(k), 0.5F * HBOX, v.val(k)});
  }
}

void history(std::string& out) {
  out += "time_step,iteration,res_u,res_v,res_mass,res_energy,u_mon,v_mon,p_mon,t_mon\n";
  for (const HistoryRow& h : HISTORY.rows) {
    out += std::to_string(h.NTSTEP) + ',' + std::to_string(h.NITER) + ',';
    row(out, {h.RESU, h.RESV, h.RESM, h.REST, h.UMON, h.VMON, h.PMON, h.TMON});
  }
}

void field(std::string& out) {
  out += "x,y,u,v,p,T,psi,vorticity\n";
  Field psi, vort;
  nodeStreamAndVorticity(psi, vort);
  for (int J = 2; J <= NPTYM1; ++J)
    for (int I = 2; I <= NPTXM1; ++I)
      row(out, {XNODE(I), YNODE(J), uAtNode(I, J), vAtNode(I, J), PRESS(I, J), TEMP(I, J), psi(I, J), vort(I, J)});
}

}  // namespace

std::optional<CsvKind> csvKindNamed(std::string_view name) {
  if (name == "centreline") return CsvKind::Centreline;
  if (name == "history") return CsvKind::History;
  if (name == "field") return CsvKind::Field;
  return std::nullopt;
}

std::string csvText(CsvKind kind) {
  std::string out;
  switch (kind) {
    case CsvKind::Centreline:
      centreline(out);
      break;
    case CsvKind::History:
      history(out);
      break;
    case CsvKind::Field:
      field(out);
      break;
  }
  return out;
}

void writeCsv(CsvKind kind, const std::string& path) { replaceFile(path, csvText(kind)); }

}  // namespace kav
