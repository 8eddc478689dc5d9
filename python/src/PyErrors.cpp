#include "PyErrors.h"
#include "engine/Error.h"

#include "storage/FileError.h"

#include <exception>

namespace tarnwick::python {

namespace py = pybind11;

namespace {

// The OSError subclass Python gives the error number (FileNotFoundError for ENOENT), holding
// the message alone, so that it reads exactly as the command line's; errno is still set.
void RaiseFileError(const TFileError& error) {
    const py::object probe = py::reinterpret_steal<py::object>(
        PyObject_CallFunction(PyExc_OSError, "is", error.ErrorNumber(), ""));
    if (!probe)
        return;
    const py::object type = py::reinterpret_borrow<py::object>(py::type::handle_of(probe));
    try {
        py::object exception = type(error.what());
        exception.attr("errno") = error.ErrorNumber();
        PyErr_SetObject(type.ptr(), exception.ptr());
    } catch (py::error_already_set& failure) {
        failure.restore();
    }
}

} // namespace

void RegisterErrors() {
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown)
                std::rethrow_exception(thrown);
        } catch (const TFileError& error) {
            RaiseFileError(error);
        } catch (const TError& error) {
            PyErr_SetString(PyExc_ValueError, error.what());
        }
    });
}

} // namespace tarnwick::python
