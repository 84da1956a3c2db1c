#include "config.h"

namespace config {

#include "prompt_tables.inc"

}  // namespace config
