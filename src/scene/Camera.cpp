#include "scene/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace {

constexpr float halfFieldOfView = 0.785f;
constexpr float nearPlane = 0.01f;
constexpr float farPlane = 1000.0f;

} // namespace

Camera::Camera()
    : eye(std::make_shared<Transformable>(glm::vec3(0.0f, 0.0f, 0.5f))),
      target(std::make_shared<Transformable>(glm::vec3(3.0f, 0.0f, 0.5f))),
      up(std::make_shared<Transformable>(glm::vec3(0.0f, 0.0f, 1.0f)))
{
    target->SetParent(eye);
    up->SetParent(eye);
}

glm::mat4 Camera::View() const
{
    const glm::vec3 eyePosition = eye->WorldPosition();
    return LookAt(eyePosition, target->WorldPosition(), up->WorldPosition() - eyePosition);
}

// glm's right-handed lookAt builds exactly the game's view matrix (f = c - e, s = f x u, v = s x f).
glm::mat4 LookAt(const glm::vec3& e, const glm::vec3& c, const glm::vec3& u)
{
    return glm::lookAtRH(e, c, u);
}

// The tangent is taken in double precision of the single-precision 0.785, then rounded to a float.
glm::mat4 Perspective(float aspect)
{
    const float tanHalfFieldOfView = static_cast<float>(std::tan(static_cast<double>(halfFieldOfView)));
    const float cotHalfFieldOfView = 1.0f / tanHalfFieldOfView;
    glm::mat4 projection(0.0f);
    projection[0][0] = 1.0f / (aspect * tanHalfFieldOfView);
    projection[1][1] = cotHalfFieldOfView;
    projection[2][2] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    projection[2][3] = -1.0f;
    projection[3][2] = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    return projection;
}
