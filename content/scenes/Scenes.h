#pragma once
// Registers every scene this content provides with the current runtime's scene manager.
namespace Content {

void RegisterScenes();

}  // namespace Content
