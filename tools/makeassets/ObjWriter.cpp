/*
 * Turns a mesh into OBJ text in one pass over its vertices. Two VectorLists number the positions
 * and normals for the face lines and collect the distinct ones; these are then written ahead of
 * the faces. Texture coordinates are left out.
 */
#include "ObjWriter.h"

#include "FloatText.h"

#include <map>
#include <vector>

namespace {

// Numbers distinct vectors (1-based, in order of first use), by their written text.
class VectorList {
public:
    std::vector<std::string> lines;

    // The 1-based number of `value`, adding it if it is new.
    size_t Number(const glm::vec3& value)
    {
        // Comparing the text merges values that differ only beyond the sixth decimal, so no two
        // lines are alike.
        std::string text = FloatText(value.x) + " " + FloatText(value.y) + " " + FloatText(value.z);
        auto found = numbers.find(text);
        if (found != numbers.end()) {
            return found->second;
        }
        lines.push_back(text);
        // The line is already appended, so the size is its 1-based number.
        numbers[text] = lines.size();
        return lines.size();
    }

private:
    std::map<std::string, size_t> numbers;
};

}  // namespace

std::string EncodeObj(const Mesh& mesh, const std::string& title)
{
    VectorList positions;
    VectorList normals;
    std::string faces;
    for (size_t k = 0; k < mesh.vertices.size(); ++k) {
        const MeshVertex& v = mesh.vertices[k];
        // Every third vertex opens a line; a first flat triangle gives "f 1//1 2//1 3//1".
        faces += k % 3 == 0 ? "f" : "";
        faces += " " + std::to_string(positions.Number(v.position)) + "//" +
                 std::to_string(normals.Number(v.normal));
        faces += k % 3 == 2 ? "\n" : "";
    }
    std::string text = "# " + title + "\n";
    text += "# " + std::to_string(mesh.vertices.size() / 3) + " triangles\n";
    for (const std::string& line : positions.lines) {
        text += "v " + line + "\n";
    }
    for (const std::string& line : normals.lines) {
        text += "vn " + line + "\n";
    }
    return text + faces;
}
