#include "assets/TxtModelReader.h"

#include "assets/Vertex.h"
#include "core/Console.h"

#include <sstream>

namespace {

// A refusal carrying its message.
ModelReadResult Refused(const std::string& message)
{
    ModelReadResult result;
    result.error = message;
    return result;
}

// How many characters the stream has consumed. Trap: tellg answers -1 once the end has been met.
size_t Consumed(std::istringstream& in, const std::string& text)
{
    return in.eof() ? text.size() : static_cast<size_t>(in.tellg());
}

// True when nothing but whitespace follows `from`.
bool OnlySpaceFrom(const std::string& text, size_t from)
{
    return text.find_first_not_of(" \t\n\v\f\r", from) == std::string::npos;
}

} // namespace

ModelReadResult ReadTxtModel(const std::string& text, const std::string& path)
{
    std::istringstream in(text);
    int count = 0;
    if (!(in >> count)) {
        return Refused(Format("File \"%s\" does not start with a float count. Exiting...\n", path.c_str()));
    }
    if (count < 0) {
        return Refused(Format("File \"%s\" declares a negative float count of %d. Exiting...\n", path.c_str(), count));
    }
    const std::string fewer = Format("File \"%s\" holds fewer floats than the %d it declares. Exiting...\n",
                                     path.c_str(), count);
    // Every float takes at least one character: a larger count cannot be backed, so it is not allocated.
    if (static_cast<size_t>(count) > text.size() - Consumed(in, text)) {
        return Refused(fewer);
    }
    ModelReadResult result;
    result.vertexData.resize(static_cast<size_t>(count));
    for (float& value : result.vertexData) {
        const size_t before = Consumed(in, text);
        if (!(in >> value)) {
            return Refused(OnlySpaceFrom(text, before)
                               ? fewer
                               : Format("File \"%s\" holds something other than a float among its %d floats. "
                                        "Exiting...\n",
                                        path.c_str(), count));
        }
    }
    result.ok = true;
    result.floatCount = count;
    result.vertexCount = count / static_cast<int>(floatsPerVertex);
    return result;
}
