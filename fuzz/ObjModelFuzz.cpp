// Feeds arbitrary text to the OBJ model reader: it must refuse or return whole triangles of 8 floats per
// corner, never reading outside its position and normal lists.

#include "SilentOutput.h"
#include "assets/ObjModelReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ModelReadResult result = ReadObjModel(text, "fuzz.obj");
    if (result.ok) {
        const bool consistent = result.error.empty() && result.vertexCount % 3 == 0 &&
                                result.vertexData.size() == static_cast<size_t>(result.vertexCount) * 8;
        if (!consistent) __builtin_trap();
    } else if (result.error != "File \"fuzz.obj\" can't be read by this simple parser. Exiting...\n") {
        __builtin_trap();
    }
    return 0;
}
