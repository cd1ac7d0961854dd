#pragma once
// The cavity's physics: initial fields, residual references, properties, and the
// wall conditions and buoyancy applied to each assembled equation.

namespace kav {

void INIT();   // initial fields of a fresh run; residual references always
void PROPS();  // property hook: the properties stay as the driver set them
void MODU();   // bottom wall and lid shear, no flow through the side walls
void MODV();   // side-wall shear, no flow through top and bottom, buoyancy
void MODP();   // nothing: the pressure correction has no case condition
void MODT();   // fixed top and bottom temperatures, insulated side walls

}  // namespace kav
