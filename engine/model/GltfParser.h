#pragma once

#include <string>

namespace tinygltf {
class Model;
}

namespace engine {

/// The library's one function, which reads binary glTF into the glTF library's own description of it, pictures left as
/// the file's bytes, or else says why it cannot. Only the reading needs the library: the description is made of plain
/// types. This is all that the engine and the glTF library know of each other.
using ParseGltf = bool(const std::string& bytes, tinygltf::Model& model, std::string& failure);

} // namespace engine
