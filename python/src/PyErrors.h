#pragma once

#include <pybind11/pybind11.h>

#include "engine/Error.h"

namespace tarnwick::python {

// Turns the library's failures into Python exceptions with the command line's messages: what
// the system refused (TFileError) into the OSError subclass of its error number (a missing file
// into FileNotFoundError), every other failure of the data or a value (TError) into ValueError.
void RegisterErrors();

} // namespace tarnwick::python
