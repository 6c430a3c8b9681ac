#pragma once

#include "design/designs.h"

struct MainControls;

// The designs as the design pages' controls hold them. A list without a
// selection reads as its first choice, as a project's out-of-list position does.
BackgroundDesign ReadBackgroundDesign(const MainControls& c);
ClickDesign ReadClickDesign(const MainControls& c);
RippleDesign ReadRippleDesign(const MainControls& c);

// Sets the controls of one page to the design. No handler runs: the caller
// brings the option rules and previews in line afterwards. A radius the list
// does not offer selects its first item.
void ApplyBackgroundDesign(MainControls& c, const BackgroundDesign& design);
void ApplyClickDesign(MainControls& c, const ClickDesign& design);
void ApplyRippleDesign(MainControls& c, const RippleDesign& design);
