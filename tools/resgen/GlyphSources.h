#pragma once
// Glyph sources: which characters a bitmap font must hold, collected from content files at build time.
//  - "chars": the characters of a string.
//  - "tsv": files of rows "KEY<TAB>TEXT" (more columns may follow); every character of every TEXT.
//  - "files": text files; every character of every line.
//  - In all files, lines starting with "#" are comments; in texts "{N}" stands for any whole number, so it
//    adds the digits 0 to 9.

#include <string>

#include <nlohmann/json.hpp>

#include "Job.h"

namespace resgen {

// Sorted, without repeats, without line breaks and tabs.
std::u32string collectGlyphs(const nlohmann::json& sources, const Content& content);

// The texts named by `sources` ("chars" counts as one text), with "{N}" kept as written.
std::vector<std::string> collectTexts(const nlohmann::json& sources, const Content& content);

}  // namespace resgen
