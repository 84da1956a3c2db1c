#pragma once
// The save listener: what the save-state service calls inside its load and save.
//  - With an error code: logs "error code:" and the code on one line, and returns nothing.
//  - "save": the record's JSON text, enciphered with XXTEA under the cipher key, returned as the table's one
//    field "data" (a byte string).
//  - "load": the field "data" deciphered and decoded back into the record; anything that does not decipher,
//    does not decode within the limits or is not an array of at least nine arrays gives nothing.
//  - Any other event: nothing.
//  - Neither the key nor the ciphertext is ever logged.

#include <string>

#include "engine/storage/SaveState.h"

namespace progress {

engine::SaveListener makeSaveListener(std::string cipherKey);

}  // namespace progress
