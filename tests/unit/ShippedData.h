#pragma once

// The committed data files as the tests read them on their own, without the game's loaders: whole files,
// and the models' vertices and boxes.

#include <glm/glm.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ShippedData {

namespace fs = std::filesystem;

// The whole file as bytes; empty if it cannot be read.
inline std::string ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A committed data file.
inline fs::path DataPath(const std::string& name)
{
    return fs::path(MAZE_DATA_DIR) / name;
}

struct ModelVertex {
    glm::vec3 position;
    glm::vec2 texcoord;
    glm::vec3 normal;
};

// Reads the float-list format; empty unless the count matches the floats exactly and is 8 per vertex.
inline std::vector<ModelVertex> ReadTxtModel(const std::string& text)
{
    std::istringstream in(text);
    long count = -1;
    in >> count;
    std::vector<float> floats;
    for (float value; in >> value;) {
        floats.push_back(value);
    }
    if (count <= 0 || count % 8 != 0 || long(floats.size()) != count || !in.eof()) {
        return {};
    }
    std::vector<ModelVertex> vertices;
    for (size_t k = 0; k < floats.size(); k += 8) {
        const float* f = &floats[k];
        vertices.push_back({{f[0], f[1], f[2]}, {f[3], f[4]}, {f[5], f[6], f[7]}});
    }
    return vertices;
}

// Reads one "f p//n p//n p//n" statement into `vertices`; false if it is not exactly that.
inline bool ReadObjFace(std::istringstream& line, const std::vector<glm::vec3>& positions,
                 const std::vector<glm::vec3>& normals, std::vector<ModelVertex>& vertices)
{
    for (int corner = 0; corner < 3; ++corner) {
        std::string word;
        size_t p = 0, n = 0;
        char slash1 = 0, slash2 = 0;
        std::istringstream parts(line >> word ? word : std::string());
        if (!(parts >> p >> slash1 >> slash2 >> n) || slash1 != '/' || slash2 != '/' || p < 1 ||
            p > positions.size() || n < 1 || n > normals.size()) {
            return false;
        }
        vertices.push_back({positions[p - 1], {0, 0}, normals[n - 1]});
    }
    std::string extra;
    return !(line >> extra);
}

// Reads the OBJ subset the game takes; empty if any line is not a comment, "v", "vn" or a triangle.
inline std::vector<ModelVertex> ReadObjModel(const std::string& text)
{
    std::istringstream in(text);
    std::vector<glm::vec3> positions, normals;
    std::vector<ModelVertex> vertices;
    for (std::string lineText; std::getline(in, lineText);) {
        std::istringstream line(lineText);
        std::string kind;
        line >> kind;
        glm::vec3 v;
        if (kind == "v" && line >> v.x >> v.y >> v.z) {
            positions.push_back(v);
        } else if (kind == "vn" && line >> v.x >> v.y >> v.z) {
            normals.push_back(v);
        } else if (kind == "f") {
            if (!ReadObjFace(line, positions, normals, vertices)) {
                return {};
            }
        } else if (kind.empty() || kind[0] != '#') {
            return {};
        }
    }
    return vertices;
}

// A committed model, read by the format its extension names.
inline std::vector<ModelVertex> ReadModel(const std::string& name)
{
    std::string text = ReadBytes(DataPath(name));
    return name.ends_with(".txt") ? ReadTxtModel(text) : ReadObjModel(text);
}

struct Box {
    glm::vec3 low{1e9f};
    glm::vec3 high{-1e9f};
};

// The model-space box the game builds for an object: the extremes of every vertex position.
inline Box ModelBox(const std::vector<ModelVertex>& vertices)
{
    Box box;
    for (const ModelVertex& v : vertices) {
        box.low = glm::min(box.low, v.position);
        box.high = glm::max(box.high, v.position);
    }
    return box;
}

} // namespace ShippedData
