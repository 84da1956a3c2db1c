#pragma once
// FontSubset: a TrueType or OpenType font cut down to the characters a game draws with it (HarfBuzz's
// subsetter), so that a 19 MB collection of ten faces ships as the one face and the few hundred glyphs used.
//  - The result is one face (face 0 of the file written), with the glyphs of `characters` and whatever the
//    font's layout tables need to draw them (composed accents, ligatures); characters the font lacks are
//    left out. The same font, face and characters give the same bytes.

#include <string>

namespace resgen {

// The font file's bytes cut down to `characters`; throws std::runtime_error when it cannot be.
std::string subsetFont(const std::string& fontBytes, unsigned face, const std::u32string& characters);

// The subsetter's version, for the build's keys.
std::string subsetterVersion();

}  // namespace resgen
