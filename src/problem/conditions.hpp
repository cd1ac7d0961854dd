#pragma once
// The cavity's physics: initial fields, residual references, properties, and the
// wall conditions and buoyancy applied to each assembled equation.

namespace kav {

struct FlowCase;

void INIT(FlowCase& c);   // initial fields of a fresh run; residual references always
void PROPS(FlowCase& c);  // property hook: the properties stay as the driver set them
void MODU(FlowCase& c);   // bottom wall and lid shear, no flow through the side walls
void MODV(FlowCase& c);   // side-wall shear, no flow through top and bottom, buoyancy
void MODP(FlowCase& c);   // nothing: the pressure correction has no case condition
void MODT(FlowCase& c);   // fixed top and bottom temperatures, insulated side walls

}  // namespace kav
