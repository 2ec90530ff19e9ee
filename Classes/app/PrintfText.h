#pragma once

#include <string>
#include <vector>

// Texts from the language files that are written as C formats ("%s"). They are never handed to printf:
// a translation holding "%d", "%n" or a stray "%" would read arguments that are not there.
namespace printftext {

// The format with its "%s" replaced, in order, by the given texts (a "%s" beyond them stays as it is),
// "%%" made "%", and every other "%" copied as it stands.
std::string substitute(const std::string& format, const std::vector<std::string>& texts);

}  // namespace printftext
