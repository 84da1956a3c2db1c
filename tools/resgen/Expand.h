#pragma once
// Expand: the shorthand of recipe files, resolved into plain JSON before anything is drawn.
//  - "each": {"i": [..] or {"from", "to", "step"}} in an object inside a list repeats the object once per
//    value; several variables give every combination (the alphabetically first varies slowest).
//  - "use": "name" starts the object from the file's template of that name (objects merge deeply; the
//    object's own keys win).
//  - "with": {...} sets variables for the object and everything inside it; file-wide ones stand in "vars".
//  - "${expression}" in a string is replaced by its value: variables, numbers, + - * / %, parentheses and
//    sin cos (degrees) min max floor ceil round abs. A string that is only one "${...}" becomes that value
//    itself (a number stays a number).

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace resgen {

using Variables = std::map<std::string, nlohmann::json>;

// Expands the list under `listKey` ("pictures", "sounds", ...) of one recipe file.
nlohmann::json expandRecipes(const nlohmann::json& file, const std::string& listKey);

// Evaluates one expression (without the "${ }").
nlohmann::json evaluate(const std::string& expression, const Variables& variables);

// Substitutes every "${...}" in `text`.
nlohmann::json substitute(const std::string& text, const Variables& variables);

}  // namespace resgen
