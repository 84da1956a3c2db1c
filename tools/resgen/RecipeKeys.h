#pragma once
// RecipeKeys: the keys a picture recipe may hold, checked before anything is drawn.
//  - Every object of a recipe (the picture, each layer by its shape, strokes, shadows, outlines, gradients)
//    holds only keys resgen reads: a misspelt key ("fil" for "fill") is refused rather than left out.
//  - Every key a shape cannot be drawn without is there ("radius" of a circle; "box", or "center" and
//    "size", of a rect).
//  - A refusal names the key and where it stands ("layers/2/stroke: unknown key \"colour\"").

#include <nlohmann/json.hpp>

namespace resgen {

// Throws std::runtime_error naming the key and its place in the recipe.
void checkRecipeKeys(const nlohmann::json& recipe);

// The top of a recipe file: only "vars", "templates" and the list under `listKey`.
void checkFileKeys(const nlohmann::json& file, const std::string& listKey);

}  // namespace resgen
