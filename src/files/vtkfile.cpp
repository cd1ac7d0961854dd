#include "files/vtkfile.hpp"

#include "common/replace.hpp"
#include "core/flowstate.hpp"
#include "core/quantities.hpp"
#include "files/outputheads.hpp"
#include "files/plaintext.hpp"

namespace kav {
namespace {

// One value per interior node, I fastest, as VTK orders the points.
template <class F>
void nodeArray(const FlowCase& c, std::string& out, const char* name, int components, F value) {
  out += "<DataArray type=\"Float32\" Name=\"";
  out += name;
  out += "\" NumberOfComponents=\"" + std::to_string(components) + "\" format=\"ascii\">\n";
  for (int J = 2; J <= c.NPTYM1; ++J) {
    for (int I = 2; I <= c.NPTXM1; ++I) {
      value(out, I, J);
      out += '\n';
    }
  }
  out += "</DataArray>\n";
}

void coordinates(std::string& out, const char* name, const Line& X, int N) {
  out += "<DataArray type=\"Float32\" Name=\"";
  out += name;
  out += "\" format=\"ascii\">\n";
  for (int I = 2; I <= N - 1; ++I) {
    appendShortest(out, X(I));
    out += I < N - 1 ? ' ' : '\n';
  }
  out += "</DataArray>\n";
}

void scalar(const FlowCase& c, std::string& out, const char* name, const Field& F) {
  nodeArray(c, out, name, 1, [&](std::string& o, int I, int J) { appendShortest(o, F(I, J)); });
}

}  // namespace

std::string vtkText(const FlowCase& c) {
  Field psi, vort;
  nodeStreamAndVorticity(c, psi, vort);
  const std::string extent = "0 " + std::to_string(c.NPTX - 3) + " 0 " + std::to_string(c.NPTY - 3) + " 0 0";
  std::string out;
  out += kVtkHead;
  out += " version=\"0.1\" byte_order=\"LittleEndian\">\n";
  out += "<RectilinearGrid WholeExtent=\"" + extent + "\">\n";
  out += "<Piece Extent=\"" + extent + "\">\n";
  out += "<PointData Scalars=\"pressure\" Vectors=\"velocity\">\n";
  nodeArray(c, out, "velocity", 3, [&](std::string& o, int I, int J) {
    appendShortest(o, uAtNode(c, I, J));
    o += ' ';
    appendShortest(o, vAtNode(c, I, J));
    o += " 0";
  });
  scalar(c, out, "pressure", c.PRESS);
  scalar(c, out, "temperature", c.TEMP);
  scalar(c, out, "density", c.DENS);
  scalar(c, out, "viscosity", c.VISC);
  scalar(c, out, "stream_function", psi);
  scalar(c, out, "vorticity", vort);
  out += "</PointData>\n";
  out += "<Coordinates>\n";
  coordinates(out, "x", c.XNODE, c.NPTX);
  coordinates(out, "y", c.YNODE, c.NPTY);
  out += "<DataArray type=\"Float32\" Name=\"z\" format=\"ascii\">\n0\n</DataArray>\n";
  out += "</Coordinates>\n";
  out += "</Piece>\n</RectilinearGrid>\n</VTKFile>\n";
  return out;
}

void writeVtk(const FlowCase& c, const std::string& path) { replaceFile(path, vtkText(c)); }

}  // namespace kav
