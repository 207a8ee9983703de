#pragma once
#include <glm/glm.hpp>

namespace Platform {

// A half-line in the scene; the direction is normalised on construction.
struct Ray {
    Ray() = default;
    Ray(const glm::vec3& o, const glm::vec3& d) : origin(o), direction(glm::normalize(d)) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace Platform
