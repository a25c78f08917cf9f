#include "platform/ed/ErrorNumber.h"

namespace platform::ed {

int& errorNumber() {
    static int number = 0;
    return number;
}

}  // namespace platform::ed
