#include "engine/model/GltfParser.h"

#include <tiny_gltf.h>

namespace engine {
namespace {

/// Pictures stay as the file's bytes, for the engine's own decoder.
bool keepImageBytes(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

} // namespace

extern "C" bool parseGltf(const std::string& bytes, tinygltf::Model& model, std::string& failure) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(keepImageBytes, nullptr);
    // Without these a model cannot reach for other files.
    loader.SetFsCallbacks({});
    std::string warning;
    return loader.LoadBinaryFromMemory(&model, &failure, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<unsigned>(bytes.size()));
}

} // namespace engine
