// The programs of the suite by run name.
#pragma once

#include "platform/host.h"

namespace app {

const platform::ProgramTable& program_table();

}  // namespace app
