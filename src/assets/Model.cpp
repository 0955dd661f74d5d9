/*
 * Fills a model from a text file and answers the box around its vertices. Load picks the loader by
 * extension; each loader reads the whole text, has a reader parse it, and takes over the mesh only
 * on success. KeepExtent then stores the box, which Extent answers from until the data or the
 * count is replaced.
 */
#include "assets/Model.h"

#include "core/Console.h"
#include "core/Result.h"
#include "assets/ModelReadResult.h"
#include "assets/ObjModelReader.h"
#include "core/TextFile.h"
#include "assets/TxtModelReader.h"

#include "assets/Vertex.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

// The file's text, or the failure naming it when it cannot be opened.
Result<std::string> ReadModelFile(const std::string& path)
{
    std::optional<std::string> text = ReadTextFile(path);
    if (!text) {
        return Failure{Format("Failed to open file \"%s\". Exiting...\n", path.c_str())};
    }
    return std::move(*text);
}

} // namespace

bool Model::Extent(glm::vec3& low, glm::vec3& high) const
{
    // The kept box counts only for the same buffer, size and count. Before the first KeepExtent,
    // keptCount is -1, so a new model's count of 0 does not match and the vertices are scanned.
    if (keptCount == vertexCount && keptData == vertexData.data() && keptSize == vertexData.size()) {
        if (keptAny) {
            low = keptLow;
            high = keptHigh;
        }
        return keptAny;
    }
    return WorkOutExtent(low, high);
}

void Model::KeepExtent()
{
    keptAny = WorkOutExtent(keptLow, keptHigh);
    keptData = vertexData.data();
    keptSize = vertexData.size();
    keptCount = vertexCount;
}

bool Model::WorkOutExtent(glm::vec3& low, glm::vec3& high) const
{
    const size_t available = vertexData.size() / floatsPerVertex;
    // A negative count becomes 0 before the cast, which would otherwise make it huge. With 20
    // floats and a count of 5, only 2 whole vertices are available, so 2 are scanned.
    const size_t count = std::min(available, static_cast<size_t>(std::max(vertexCount, 0)));
    if (count == 0) {
        return false;
    }
    // Inverted infinite bounds let the first finite point set both corners, wherever it lies.
    low = glm::vec3(std::numeric_limits<float>::infinity());
    high = -low;
    for (size_t vertex = 0; vertex < count; ++vertex) {
        const float* position = &vertexData[vertex * floatsPerVertex];
        const glm::vec3 point(position[0], position[1], position[2]);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return true;
}

std::optional<Failure> Model::Load(const std::string& path)
{
    // The last dot of the whole path counts, even one in a directory name.
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        return Failure{Format("Given file \"%s\" did not have an extension. Exiting...\n", path.c_str())};
    }
    // At most three characters are taken, and case counts: "OBJ" is unrecognized.
    const std::string extension = path.substr(dot + 1, 3);
    if (extension == "txt") {
        return LoadTxt(path);
    }
    if (extension == "obj") {
        return LoadObj(path);
    }
    return Failure{Format("Unrecognized file extension \"%s\" for file \"%s\". Exiting...\n", extension.c_str(),
                          path.c_str())};
}

std::optional<Failure> Model::LoadTxt(const std::string& path)
{
    const Result<std::string> text = ReadModelFile(path);
    if (!text) {
        return text.Error();
    }
    ModelReadResult result = ReadTxtModel(*text, path);
    if (!result.ok) {
        return Failure{result.error};
    }
    ConsoleWrite(Format("%d\n", result.floatCount));
    // Nothing in the model has changed before this point, so a failed read leaves the earlier mesh
    // whole.
    vertexData = std::move(result.vertexData);
    vertexCount = result.vertexCount;
    // Must follow both assignments, because it records the new buffer's address, size and count.
    KeepExtent();
    return std::nullopt;
}

std::optional<Failure> Model::LoadObj(const std::string& path)
{
    const Result<std::string> text = ReadModelFile(path);
    if (!text) {
        return text.Error();
    }
    ModelReadResult result = ReadObjModel(*text, path);
    if (!result.ok) {
        return Failure{result.error};
    }
    vertexData = std::move(result.vertexData);
    vertexCount = result.vertexCount;
    KeepExtent();
    return std::nullopt;
}
