/*
 * Fills the _tarnwick extension module when Python imports it: errors and record types are
 * registered first, then the Bind functions run on the module.
 */
#include "PyBindings.h"
#include "PyChain.h"
#include "PyErrors.h"
#include "PyRequirements.h"
#include "PyResults.h"

PYBIND11_MODULE(_tarnwick, module) {
    using namespace tarnwick::python;
    module.doc() = "Receive spurs, transmit products and IF scores of a band plan.";
    RegisterErrors();
    RegisterResultTypes();
    RegisterRequirementTypes();
    RegisterChainTypes();
    BindLandscape(module);
    BindBands(module);
    BindMixer(module);
    BindStage2(module);
    BindPlan(module);
}
