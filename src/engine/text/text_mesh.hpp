#pragma once

namespace kib {

class Mesh;
class Painter;
class TextBlock;
struct Shadow;

/// Adds an arranged text to the mesh.
void BuildTextMesh(Mesh& mesh, const TextBlock& block, const Shadow& shadow, Painter& painter);

}  // namespace kib
