#include "TorusKnot.h"

#include <cmath>

namespace {

const double pi = 3.14159265358979323846;

// The knot's centre line before fitting, at parameter phi in [0, 2 pi).
glm::dvec3 RawKnotPoint(const TorusKnotShape& shape, double phi)
{
    double radius = 2.0 + std::cos(shape.twists * phi);
    return {radius * std::cos(shape.windings * phi), radius * std::sin(shape.windings * phi),
            -std::sin(shape.twists * phi)};
}

// Maps the raw centre line into the box left for it once the tube's radius is taken off every side.
struct KnotFit {
    glm::dvec3 centre;
    glm::dvec3 scale;
};

// Measures the raw centre line finely and returns the per-axis fit that centres it in its box.
KnotFit FitKnot(const TorusKnotShape& shape)
{
    glm::dvec3 low(1e9), high(-1e9);
    const int samples = 7200;
    for (int k = 0; k < samples; ++k) {
        glm::dvec3 p = RawKnotPoint(shape, 2.0 * pi * k / samples);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    glm::dvec3 room = glm::dvec3(shape.halfSize) - glm::dvec3(shape.tubeRadius);
    return {(low + high) * 0.5, room / ((high - low) * 0.5)};
}

// The fitted centre line at parameter phi.
glm::dvec3 KnotPoint(const TorusKnotShape& shape, const KnotFit& fit, double phi)
{
    return (RawKnotPoint(shape, phi) - fit.centre) * fit.scale;
}

// One ring of tube vertices around the centre line at segment i (i = segments closes the loop).
std::vector<MeshVertex> KnotRing(const TorusKnotShape& shape, const KnotFit& fit, int i)
{
    // The closing ring repeats ring 0 exactly, so the tube has no crack; only its u runs on.
    double phi = 2.0 * pi * (i % shape.segments) / shape.segments;
    const double h = 1e-4;
    glm::dvec3 centre = KnotPoint(shape, fit, phi);
    glm::dvec3 tangent = glm::normalize(KnotPoint(shape, fit, phi + h) - KnotPoint(shape, fit, phi - h));
    // The knot always runs around the axis, so the radial direction is never along the tangent.
    glm::dvec3 radial(std::cos(shape.windings * phi), std::sin(shape.windings * phi), 0.0);
    glm::dvec3 normal = glm::normalize(radial - tangent * glm::dot(tangent, radial));
    glm::dvec3 binormal = glm::cross(tangent, normal);
    std::vector<MeshVertex> ring;
    for (int j = 0; j <= shape.sides; ++j) {
        double angle = 2.0 * pi * (j % shape.sides) / shape.sides;
        glm::dvec3 out = normal * std::cos(angle) + binormal * std::sin(angle);
        glm::vec2 texcoord(8.0f * i / shape.segments, float(j) / shape.sides);
        ring.push_back({glm::vec3(centre + out * double(shape.tubeRadius)), texcoord, glm::vec3(out)});
    }
    return ring;
}

}  // namespace

Mesh MakeTorusKnot(const TorusKnotShape& shape)
{
    KnotFit fit = FitKnot(shape);
    Mesh mesh;
    std::vector<MeshVertex> ring = KnotRing(shape, fit, 0);
    for (int i = 1; i <= shape.segments; ++i) {
        std::vector<MeshVertex> next = KnotRing(shape, fit, i);
        for (int j = 0; j < shape.sides; ++j) {
            // Around the tube first, then along it: counter-clockwise seen from outside.
            mesh.AddQuad(ring[j], ring[j + 1], next[j + 1], next[j]);
        }
        ring = next;
    }
    return mesh;
}
