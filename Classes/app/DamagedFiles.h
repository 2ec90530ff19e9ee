#pragma once

#include <string>

// Stored files that do not read as their writer left them are kept for whoever looks into them, never
// written over: the file is renamed "<path>.damaged-<n>", n the first number not taken, with one log
// line under the owner's tag saying why. Engine thread only.
namespace damagedfiles {

// False when the file could not be moved (it stays where it is): the owner must then not write the
// path, or the damaged file would be lost.
bool keepAside(const std::string& path, const char* why, const char* tag);

// Reads a stored file whole into `text`; true when it was read. No path, or no file, reads as nothing.
// A file that is there but cannot be read is kept aside, and `blocked` set when it could not be moved.
bool readWhole(const std::string& path, std::string& text, const char* tag, bool& blocked);

}  // namespace damagedfiles
