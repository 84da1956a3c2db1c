#pragma once
// RgbaPicture: a picture file read into a surface of 32-bit RGBA pixels (the bytes R, G, B, A in that
// order), whatever the file's own layout (RGB, grey, palette, with or without alpha).
//  - Null when the file cannot be read or converted; SDL_image's IMG_GetError() then says why.
//  - The caller owns the surface (SDL_FreeSurface).

#include <SDL.h>

#include <filesystem>

namespace engine {

SDL_Surface* loadRgbaPicture(const std::filesystem::path& file);

}  // namespace engine
