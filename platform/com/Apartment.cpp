/*
 * Keeps a join count and a model per thread: the first join sets the model, nested joins must
 * repeat it, and surplus leaves change nothing.
 */
#include "platform/com/Apartment.h"

namespace {

struct ThreadApartment {
    int joins = 0;
    DWORD model = COINIT_MULTITHREADED;
};

thread_local ThreadApartment t_apartment;

}  // namespace

HRESULT CoInitializeEx(void*, DWORD model) {
    if (t_apartment.joins > 0) {
        if (t_apartment.model != model) return RPC_E_CHANGED_MODE;
        ++t_apartment.joins;
        return S_FALSE;
    }
    t_apartment = {1, model};
    return S_OK;
}

void CoUninitialize() {
    if (t_apartment.joins > 0) --t_apartment.joins;
}
