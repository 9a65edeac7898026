#pragma once
// --matrix NAME=ROWS-JSON: sets one of the named matrices (A … K, no E) before the entries are
// read, each entry a token array: --matrix 'A=[[["1"],["2"]],[["3"],["4"]]]'.

#include <string>
#include <string_view>

class Model;

namespace MatrixDefinitions {

// The answer is empty on success, else the reason the matrix was not set.
std::string define(Model& model, std::string_view definition);

}  // namespace MatrixDefinitions
