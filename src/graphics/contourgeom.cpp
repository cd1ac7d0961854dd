#include "graphics/contourgeom.hpp"

namespace kav {
namespace {

struct Corner {
  float x, y, v;
};

// The triangles of cell (i, j): split along the diagonal from its lower-left corner.
void cellTriangles(const SampledField& f, int i, int j, Corner (&t)[2][3]) {
  const Corner a{f.x[i], f.y[j], f.at(i, j)}, b{f.x[i + 1], f.y[j], f.at(i + 1, j)};
  const Corner c{f.x[i + 1], f.y[j + 1], f.at(i + 1, j + 1)}, d{f.x[i], f.y[j + 1], f.at(i, j + 1)};
  t[0][0] = a, t[0][1] = b, t[0][2] = c;
  t[1][0] = a, t[1][1] = c, t[1][2] = d;
}

void crossing(const Corner& p, const Corner& q, float c, float& x, float& y) {
  const float s = (c - p.v) / (q.v - p.v);
  x = p.x + s * (q.x - p.x);
  y = p.y + s * (q.y - p.y);
}

}  // namespace

void levelSegments(const SampledField& f, float c, std::vector<float>& seg) {
  Corner t[2][3];
  for (int j = 0; j + 1 < f.ny; ++j) {
    for (int i = 0; i + 1 < f.nx; ++i) {
      const float a = f.at(i, j), b = f.at(i + 1, j), d = f.at(i, j + 1), e = f.at(i + 1, j + 1);
      const bool up = a >= c;
      if ((b >= c) == up && (d >= c) == up && (e >= c) == up) continue;
      cellTriangles(f, i, j, t);
      for (const auto& tri : t) {
        float pts[4];
        int n = 0;
        for (int k = 0; k < 3 && n < 4; ++k) {
          const Corner& p = tri[k];
          const Corner& q = tri[(k + 1) % 3];
          if ((p.v >= c) != (q.v >= c)) {
            crossing(p, q, c, pts[n], pts[n + 1]);
            n += 2;
          }
        }
        if (n == 4) seg.insert(seg.end(), pts, pts + 4);
      }
    }
  }
}

void superlevelRings(const SampledField& f, float c, std::vector<float>& xy, std::vector<int>& rings) {
  Corner t[2][3];
  for (int j = 0; j + 1 < f.ny; ++j) {
    int run = -1;  // first cell of the current run of whole cells
    for (int i = 0; i + 1 <= f.nx; ++i) {
      const bool whole = i + 1 < f.nx && f.at(i, j) >= c && f.at(i + 1, j) >= c && f.at(i, j + 1) >= c &&
                         f.at(i + 1, j + 1) >= c;
      if (whole) {
        if (run < 0) run = i;
        continue;
      }
      if (run >= 0) {
        const float x0 = f.x[run], x1 = f.x[i], y0 = f.y[j], y1 = f.y[j + 1];
        xy.insert(xy.end(), {x0, y0, x1, y0, x1, y1, x0, y1});
        rings.push_back(4);
        run = -1;
      }
      if (i + 1 >= f.nx) break;
      if (f.at(i, j) < c && f.at(i + 1, j) < c && f.at(i, j + 1) < c && f.at(i + 1, j + 1) < c) continue;
      cellTriangles(f, i, j, t);
      for (const auto& tri : t) {
        int n = 0;
        for (int k = 0; k < 3; ++k) {
          const Corner& p = tri[k];
          const Corner& q = tri[(k + 1) % 3];
          if (p.v >= c) {
            xy.insert(xy.end(), {p.x, p.y});
            ++n;
          }
          if ((p.v >= c) != (q.v >= c)) {
            float x = 0, y = 0;
            crossing(p, q, c, x, y);
            xy.insert(xy.end(), {x, y});
            ++n;
          }
        }
        if (n > 0 && n < 3) {
          xy.resize(xy.size() - 2 * static_cast<size_t>(n));
        } else if (n > 0) {
          rings.push_back(n);
        }
      }
    }
  }
}

}  // namespace kav
