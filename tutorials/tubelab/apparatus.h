// tubelab's two drawings: the table of the three tubes' pressures, and the
// two soaker hoses with their reservoirs, as tables of the tutorials'
// shapes. They only draw, in the current colours unless a part says
// otherwise; the script clears and waits.
#pragma once

#include "platform/screen.h"

namespace tubelab {

// The inside and outside pressures of tubes 1 to 3 (mmHg) on rows 18 to 23,
// the column heads underlined at y 156.
void draw_pressure_table(platform::Screen& screen);

// Hose 1 fed by the wide, shallow reservoir and hose 2 by the tall, narrow
// one, both full (fluid in 7), with their labels.
void draw_hoses(platform::Screen& screen);

}  // namespace tubelab
