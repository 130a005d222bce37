#pragma once
// Who the game is to the system: the names of its data folder and its store identifier.
namespace platform::sdl {

inline constexpr const char* kOrganisation = "MorrisStudio";
inline constexpr const char* kApplication = "NineMensMorris";
inline constexpr const char* kPackageId = "com.morrisstudio.ninemensmorris";

}  // namespace platform::sdl
