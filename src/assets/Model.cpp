#include "assets/Model.h"

#include "core/Fatal.h"
#include "core/Console.h"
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

// The file's text, or the end of the program when it cannot be opened.
std::string ReadModelFile(const std::string& path)
{
    std::optional<std::string> text = ReadTextFile(path);
    if (!text) {
        Fatal(Format("Failed to open file \"%s\". Exiting...\n", path.c_str()));
    }
    return std::move(*text);
}

} // namespace

bool Model::Extent(glm::vec3& low, glm::vec3& high) const
{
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
    const size_t count = std::min(available, static_cast<size_t>(std::max(vertexCount, 0)));
    if (count == 0) {
        return false;
    }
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

Model& Model::Load(const std::string& path)
{
    // The last dot of the whole path counts, even one in a directory name.
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        Fatal(Format("Given file \"%s\" did not have an extension. Exiting...\n", path.c_str()));
    }
    const std::string extension = path.substr(dot + 1, 3);
    if (extension == "txt") {
        LoadTxt(path);
    } else if (extension == "obj") {
        LoadObj(path);
    } else {
        Fatal(Format("Unrecognized file extension \"%s\" for file \"%s\". Exiting...\n", extension.c_str(),
                     path.c_str()));
    }
    return *this;
}

void Model::LoadTxt(const std::string& path)
{
    ModelReadResult result = ReadTxtModel(ReadModelFile(path), path);
    if (!result.ok) {
        Fatal(result.error);
    }
    ConsoleWrite(Format("%d\n", result.floatCount));
    vertexData = std::move(result.vertexData);
    vertexCount = result.vertexCount;
    KeepExtent();
}

void Model::LoadObj(const std::string& path)
{
    ModelReadResult result = ReadObjModel(ReadModelFile(path), path);
    if (!result.ok) {
        Fatal(result.error);
    }
    vertexData = std::move(result.vertexData);
    vertexCount = result.vertexCount;
    KeepExtent();
}
