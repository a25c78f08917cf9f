/*
 * Keeps the step registries in function-local statics, so a registration in any source file finds
 * its map built, whatever order the files are initialised in.
 */
#include "bom/construction/interpreter/ConstructSteps.h"

std::map<CString, CEntityCreator*>& ConstructCreators() {
    static std::map<CString, CEntityCreator*> creators;
    return creators;
}

std::map<CString, CConstructOperation*>& ConstructOperations() {
    static std::map<CString, CConstructOperation*> operations;
    return operations;
}

std::map<CString, CConstructInput*>& ConstructInputs() {
    static std::map<CString, CConstructInput*> inputs;
    return inputs;
}
