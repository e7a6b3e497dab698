// SDL loads Mesa's GL driver for the window and unloads it when the window goes; what the
// driver keeps until exit then shows in sanitizer runs as a leak in an unknown module, which
// no suppression can name. Held open for the whole run, the driver frees it at exit. (All
// the *_dri.so names are one file on Debian, so holding one holds them all.)
#include <dlfcn.h>

namespace {

void* const heldDriver = dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_GLOBAL);

}  // namespace
