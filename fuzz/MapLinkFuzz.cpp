// Feeds arbitrary bytes to the map link codec, both ways: as a link, it is refused with a message or gives
// a text no larger than the largest map, which packs back into a link that gives it again; as a map text,
// its link gives it back byte for byte.

#include "MapLink.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const MapLink::Decoded decoded = MapLink::Decode(bytes);
    if (decoded.ok ? decoded.text.size() > MapLink::largestText || !decoded.error.empty()
                   : decoded.error.empty() || !decoded.text.empty()) {
        __builtin_trap();
    }
    if (decoded.ok && MapLink::Decode(MapLink::Encode(decoded.text)).text != decoded.text) {
        __builtin_trap();
    }
    const MapLink::Decoded again = MapLink::Decode(MapLink::Encode(bytes));
    if (!again.ok || again.text != bytes) {
        __builtin_trap();
    }
    return 0;
}
