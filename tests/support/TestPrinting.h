#pragma once

// Readable test output: a table's case is shown by its name rather than its bytes, a vector by its
// components. googletest finds the case printer through the namespace of the case's type, so bring it
// in beside the case types with `using TestPrinting::PrintTo;`.

#include <glm/glm.hpp>

#include <ostream>

namespace TestPrinting {

// Chosen over googletest's own printer because it is the more constrained one.
template <typename Case>
    requires requires(std::ostream& out, const Case& c) { out << c.name; }
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace TestPrinting

namespace glm {

template <length_t L, typename T, qualifier Q>
void PrintTo(const vec<L, T, Q>& v, std::ostream* out)
{
    *out << "(";
    for (length_t i = 0; i < L; ++i) {
        *out << (i == 0 ? "" : ", ") << v[i];
    }
    *out << ")";
}

} // namespace glm
