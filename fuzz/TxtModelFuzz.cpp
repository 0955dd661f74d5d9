// Feeds arbitrary text to the float-list model reader: it must refuse or return a mesh that holds what
// it claims, without reading or allocating beyond the text.

#include "SilentOutput.h"
#include "assets/TxtModelReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ModelReadResult result = ReadTxtModel(text, "fuzz.txt");
    if (result.ok) {
        const bool consistent = result.error.empty() && result.floatCount >= 0 &&
                                result.vertexData.size() == static_cast<size_t>(result.floatCount) &&
                                result.vertexCount == result.floatCount / 8 && result.vertexData.size() <= size;
        if (!consistent) __builtin_trap();
    } else if (result.error.empty() || result.error.back() != '\n' || !result.vertexData.empty()) {
        __builtin_trap();
    }
    return 0;
}
