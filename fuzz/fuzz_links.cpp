// The link configuration: refused with a message or read whole; every address it keeps is
// a web address.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/services.h"
#include "links/link_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    LinkConfig c = parseLinkConfig(std::string(reinterpret_cast<const char*>(data), size), "links.json", error);
    if (!error.empty() && (!c.addresses.empty() || error.rfind("links.json: ", 0) != 0)) std::abort();
    for (const auto& [name, url] : c.addresses)
        if (!url.empty() && !engine::isWebAddress(url)) std::abort();
    return 0;
}
