#include "assets/ObjModelReader.h"

#include "core/Console.h"
#include "assets/Vertex.h"
#include "core/ScanCursor.h"

#include <glm/vec3.hpp>

#include <vector>

namespace {

// The lists gathered while reading, looked up only once the whole file is read.
struct ObjLists {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<long long> positionIndices;  // 1-based, three per face, in corner order
    std::vector<long long> normalIndices;
};

// The one message for every file this reader cannot take.
ModelReadResult Refused(const std::string& path)
{
    ModelReadResult result;
    result.error = Format("File \"%s\" can't be read by this simple parser. Exiting...\n", path.c_str());
    return result;
}

// A "v" or "vn" triple; a component that cannot be read stays 0.
glm::vec3 ReadTriple(ScanCursor& cursor)
{
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    cursor.Scan("%f %f %f\n", xyz, nullptr);
    return {xyz[0], xyz[1], xyz[2]};
}

// One "f" statement's three position//normal corners; false unless all six indices were read.
bool ReadFace(ScanCursor& cursor, ObjLists& lists)
{
    long long indices[6] = {};
    if (cursor.Scan("%d//%d %d//%d %d//%d\n", nullptr, indices) != 6) {
        return false;
    }
    for (int corner = 0; corner < 3; ++corner) {
        lists.positionIndices.push_back(indices[2 * corner]);
        lists.normalIndices.push_back(indices[2 * corner + 1]);
    }
    return true;
}

// True when every 1-based index names one of `count` entries.
bool AllWithin(const std::vector<long long>& indices, size_t count)
{
    for (long long index : indices) {
        if (index < 1 || static_cast<unsigned long long>(index) > count) {
            return false;
        }
    }
    return true;
}

// Reads every word; false when a face is malformed.
bool ReadStatements(const std::string& text, ObjLists& lists)
{
    ScanCursor cursor(text);
    std::string word;
    while (cursor.ReadWord(word)) {
        if (word == "v") {
            lists.positions.push_back(ReadTriple(cursor));
        } else if (word == "vn") {
            lists.normals.push_back(ReadTriple(cursor));
        } else if (word == "vt") {
            float discarded[2] = {0.0f, 0.0f};
            cursor.Scan("%f %f\n", discarded, nullptr);
        } else if (word == "f" && !ReadFace(cursor, lists)) {
            return false;
        }
    }
    return true;
}

} // namespace

ModelReadResult ReadObjModel(const std::string& text, const std::string& path)
{
    ObjLists lists;
    if (!ReadStatements(text, lists) || !AllWithin(lists.positionIndices, lists.positions.size()) ||
        !AllWithin(lists.normalIndices, lists.normals.size())) {
        return Refused(path);
    }
    ModelReadResult result;
    result.ok = true;
    result.vertexCount = static_cast<int>(lists.positionIndices.size());
    result.vertexData.assign(lists.positionIndices.size() * floatsPerVertex, 0.0f);
    float* out = result.vertexData.data();
    for (size_t corner = 0; corner < lists.positionIndices.size(); ++corner, out += floatsPerVertex) {
        const glm::vec3& position = lists.positions[static_cast<size_t>(lists.positionIndices[corner] - 1)];
        const glm::vec3& normal = lists.normals[static_cast<size_t>(lists.normalIndices[corner] - 1)];
        out[0] = position.x;
        out[1] = position.y;
        out[2] = position.z;
        out[5] = normal.x;
        out[6] = normal.y;
        out[7] = normal.z;
    }
    return result;
}
